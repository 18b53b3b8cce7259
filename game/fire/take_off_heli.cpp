/*
 * Plays the take-off as one tween sequence built in start, whose callbacks switch sounds, rotor
 * speeds and objects between the moves. The last callback runs handOverTheFlight, which swaps the
 * camera's follower, the track and the visible sets; forControlOn brings in the controls a moment
 * later. The steps use the wired objects directly, so those named in listRequired must be set
 * before start.
 */
#include "game/fire/take_off_heli.h"

#include "engine/core/game_object.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/follow_heli.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"

namespace {

using eng::Ease;
using eng::Sequence;
using eng::Tween;

// The helicopter's body hangs below the object the take-off moves: on the pad, and lifted.
constexpr float kOnThePadY = -1.61f;
// The lift is 2.79 units, from -1.61 to 1.18.
constexpr float kLiftedY = 1.18f;
constexpr eng::Vec3 kFlightStartView{-5.0f, -6.0f, -15.0f};

void rotorSpeed(eng::GameObject& wing, float speed) {
    wing.getComponent<eng::Animator>()->setSpeed(speed);
}

Tween fade(eng::GameObject& black, bool toBlack, float duration) {
    return blackFade(black, toBlack, duration).ease(Ease::Linear);
}

eng::GameObject& mainCamera() {
    return eng::Camera::main()->gameObject();
}

}  // namespace

void takeOffHeli::listRequired(eng::Wiring& w) const {
    w.need("heli's Animator", has<eng::Animator>(heli)).need("helicopter", helicopter);
    w.need("wing1's Animator", has<eng::Animator>(wing1)).need("wing2's Animator", has<eng::Animator>(wing2));
    w.need("Dino1", Dino1).need("bgback", bgback).need("TakingOff", TakingOff);
    w.need("stadiumOutSide", stadiumOutSide).need("fireTruck", fireTruck).need("driveHeli", driveHeli);
    w.need("heliControls", heliControls).need("HeliTrack", HeliTrack).need("previousTrack", previousTrack);
    w.need("fireStation", fireStation);
}

void takeOffHeli::start() {
    // The callbacks below run after start has returned. They capture sm by reference, which refers
    // to the manager object itself, so that object must outlive the sequence.
    SoundManager& sm = sound();
    // 1.
    hide(*stadiumOutSide);
    hide(*fireTruck);
    for (eng::GameObject* w : {wing1, wing2}) {
        rotorSpeed(*w, 0.3f);
        setAnimator(*w, true);
    }
    wing2->getComponent<eng::Animator>()->play("tyreforward");
    sm.PlayLoop2(sm.heliLoop);
    // The whole chain is built now, so the x for the flight off in step 5 is read here: from x 2
    // it flies to 17. The steps before it move helicopter only in local y.
    Sequence::on(gameObject())
        .then(Tween::localMoveY(*helicopter, kOnThePadY, 3.0f))
        // 2.
        .call([&sm] { sm.PlayLoop(sm.dinoFootSteps); })
        .then(Tween::localMoveX(*Dino1, -2.0f, 5.0f).ease(Ease::Linear))
        // 3.
        .call([&sm] {
            sm.StopLoop();
            sm.PlayEffect(sm.thiefjump);
        })
        .then(Tween::scale(*Dino1, eng::Vec3{-0.5f, 0.5f, 0.0f}, 0.5f).delay(0.2f))
        .with(Tween::localJump(*Dino1, {0.5f, -2.6f, 0.0f}, 1.0f, 1, 1.0f).ease(Ease::Linear))
        // 4.
        .call([this, &sm] {
            sm.StopLoop2();
            // Must come before the lift: as a child of heli, Dino1 rises, tilts and flies off with
            // it.
            Dino1->transform().setParent(&heli->transform(), true);
            rotorSpeed(*wing1, 1.3f);
            rotorSpeed(*wing2, 1.0f);
            sm.PlayEffect(sm.heliStart);
        })
        .then(Tween::localMoveY(*helicopter, kLiftedY, 2.0f).delay(0.5f))
        // 5.
        .call([this] { setAnimator(*heli, true); })
        .then(Tween::rotate(*heli, -10.0f, 1.0f))
        .with(Tween::moveX(*helicopter, helicopter->transform().position().x + 15.0f, 4.0f))
        // 6.
        .call([this] { show(*bgback); })
        .then(fade(*bgback, true, 2.0f))
        // 7.
        .call([this] { hide(*TakingOff); })
        .then(Tween::move(mainCamera(), kFlightStartView, 0.3f).ease(Ease::Linear))
        .with(fade(*bgback, false, 0.5f).delay(0.25f))
        // 8.
        .call([this] { handOverTheFlight(); });
}

void takeOffHeli::handOverTheFlight() {
    hide(*bgback);
    eng::GameObject& cam = mainCamera();
    // Only one follower may drive the camera, so the old one goes off before followHeli comes on.
    if (auto* follow = cam.getComponent<SmoothFollow2D>()) follow->setEnabled(false);
    if (auto* follow = cam.getComponent<followHeli>()) follow->setEnabled(true);
    show(*driveHeli);
    hide(*previousTrack);
    show(*HeliTrack);
    hide(*fireStation);
    invoke(&takeOffHeli::forControlOn, 0.4f);
}

void takeOffHeli::forControlOn() {
    show(*heliControls);
    // Step 4 stopped this loop on the second loop channel; it returns on the first, free since the
    // footsteps ended in step 3.
    sound().PlayLoop(sound().heliLoop);
}

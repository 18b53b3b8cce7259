/*
 * Runs a one-way chain. start() hides two outside objects, passes five actors to HeliBoarding and
 * appends its own steps to the sequence that comes back. Those steps cover the screen, move the
 * camera behind the black and end in handOverTheFlight(), which swaps camera followers, tracks and
 * objects. forControlOn() follows on a delay and brings the controls and sounds.
 */
#include "game/stadium/take_off_heli.h"

#include "game/driving/heli_boarding.h"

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

constexpr eng::Vec3 kFlightStartView{-5.0f, -6.0f, -15.0f};
constexpr int kFlightVoice = 50;  // "Hold the arrow to fly to the stadium!"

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
    // 1.
    hide(*stadiumOutSide);
    hide(*fireTruck);
    const HeliBoarding boarding{
        .heli = heli, .helicopter = helicopter, .wing1 = wing1, .wing2 = wing2, .Dino1 = Dino1};
    // The x is read here, before any step moves the helicopter: from x = 2 it passes 17. Later the
    // camera move lasts 0.3 s and the clearing fade starts 0.25 s into it, so black hides the jump
    // and the handover comes at 0.75 s.
    boarding
        .start(gameObject(), helicopter->transform().position().x + 15.0f, nullptr)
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
    // The old follower goes off before the new one comes on, so both are not enabled at once; a
    // camera lacking either is tolerated.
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
    sound().PlayLoop(sound().heliLoop);
    sound().forVoiceOvers(kFlightVoice);
}

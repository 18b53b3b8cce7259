/*
 * Builds the take-off as one tween sequence on the caller's owner and returns it so that more
 * steps can follow. The slow rotors and their loop sound start as soon as start is called, while
 * the chained calls and tweens wait for their turn in the sequence.
 */
#include "game/driving/heli_boarding.h"

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/script_verbs.h"

using eng::Ease;
using eng::Tween;

void HeliBoarding::rotorSpeed(eng::GameObject& wing, float speed) {
    wing.getComponent<eng::Animator>()->setSpeed(speed);
}

eng::Sequence HeliBoarding::start(eng::GameObject& owner, float awayToX, std::function<void()> atJump) const {
    // The steps capture sm by reference; that outlives this call because it refers to the
    // SoundManager itself, not to a local object.
    SoundManager& sm = sound();
    // 1.
    for (eng::GameObject* w : {wing1, wing2}) {
        rotorSpeed(*w, 0.3f);
        setAnimator(*w, true);
    }
    wing2->getComponent<eng::Animator>()->play("tyreforward");
    sm.PlayLoop2(sm.heliLoop);
    eng::Sequence seq = eng::Sequence::on(owner);
    seq.then(Tween::localMoveY(*helicopter, kOnThePadY, 3.0f))
        // 2.
        .call([&sm] { sm.PlayLoop(sm.dinoFootSteps); })
        .then(Tween::localMoveX(*Dino1, -2.0f, 5.0f).ease(Ease::Linear))
        // 3.
        .call([&sm, atJump = std::move(atJump)] {
            // An empty std::function throws when called, so the test lets a caller pass none.
            if (atJump) atJump();
            sm.StopLoop();
            sm.PlayEffect(sm.thiefjump);
        })
        .then(Tween::scale(*Dino1, eng::Vec3{-0.5f, 0.5f, 0.0f}, 0.5f).delay(0.2f))
        .with(Tween::localJump(*Dino1, {0.5f, -2.6f, 0.0f}, 1.0f, 1, 1.0f).ease(Ease::Linear))
        // 4.
        .call([&sm, pilot = Dino1, body = heli, w1 = wing1, w2 = wing2] {
            sm.StopLoop2();
            // Parented to the body, the pilot is carried along by the lift, tilt and flight that
            // follow.
            pilot->transform().setParent(&body->transform(), true);
            // In the cabin, behind its wall: drawn over the body he sat on the helicopter's side.
            auto* seat = pilot->getComponent<eng::SpriteRenderer>();
            auto* cabin = body->getComponent<eng::SpriteRenderer>();
            // One order below the body: with the body at 5, the pilot draws at 4.
            if (seat && cabin) seat->setOrderInLayer(cabin->orderInLayer() - 1);
            // Up from the 0.3 set at the start, and different for the two rotors.
            rotorSpeed(*w1, 1.3f);
            rotorSpeed(*w2, 1.0f);
            sm.PlayEffect(sm.heliStart);
        })
        .then(Tween::localMoveY(*helicopter, kLiftedY, 2.0f).delay(0.5f))
        // 5.
        .call([body = heli] { setAnimator(*body, true); })
        .then(Tween::rotate(*heli, -10.0f, 1.0f))
        .with(Tween::moveX(*helicopter, awayToX, 4.0f));
    return seq;
}

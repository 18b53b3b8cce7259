/*
 * Runs an Animator through whole engine frames and checks what it leaves on the transform, the
 * sprite renderer and its own state. OneAnimator builds a one-object world from a definition; a
 * test then advances time with world.seconds or world.frames and reads the result. Frames last
 * exactly 1/64 s, so expected values can be worked out by hand from rates and durations. Motion
 * tracks are checked as offsets from the object's pose at (1, 2), spins as turns that add up.
 */
#include "engine/fx/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/fx/fx_world.h"

namespace {

using eng::Animator;
using eng::AnimatorDef;
using eng::AnimState;
using eng::AnimTrack;
using eng::AnimTransition;
using eng::Scene;
using fxtest::FxWorld;

// An animator on an object named "a" at (1, 2), with a SpriteRenderer beside it.
struct OneAnimator {
    explicit OneAnimator(AnimatorDef def)
        : world([this, def](Scene& s) {
              auto& o = s.createObject("a");
              o.transform().setLocalPosition({1.0f, 2.0f, 0.0f});
              sprite = &o.addComponent<eng::SpriteRenderer>();
              anim = &o.addComponent<Animator>(def);
          }) {}
    eng::Transform& tr() { return anim->gameObject().transform(); }
    Animator* anim = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    // Must stay the last member. Its constructor runs the builder, which writes anim and sprite;
    // members are initialised in declaration order, so with world first the two nullptr
    // initialisers would wipe those pointers afterwards.
    FxWorld world;
};

AnimatorDef oneState(AnimState s) {
    AnimatorDef d;
    d.states.push_back(std::move(s));
    return d;
}

TEST(AnimatorSpin, TurnsByDegreesTimesSecondsTimesSpeed) {
    struct Case {
        float degreesPerSecond, seconds, speed;
    };
    // The rotation is compared without wrapping at a full turn: -360 deg/s for 1.5 s at speed 1.3
    // must read -702. Speed 0 must leave the object unturned.
    const Case cases[] = {{90, 2, 1}, {90, 2, 0.5f}, {-360, 1.5f, 1.3f}, {90, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.degreesPerSecond << " deg/s, " << c.seconds << " s, speed " << c.speed);
        OneAnimator a(oneState({"tyreforward", {AnimTrack::spin(c.degreesPerSecond)}}));
        a.anim->setSpeed(c.speed);
        a.world.seconds(c.seconds);
        EXPECT_NEAR(a.tr().localRotation(), c.degreesPerSecond * c.seconds * c.speed, 1e-2);
    }
}

TEST(AnimatorSpin, ALoopingStateKeepsTurningAcrossItsWrapAndAOnceStateStops) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        AnimState s{"door", {AnimTrack::spin(100).at(0, 0.5f)}, loop};
        // One pass is half a second and turns 100 x 0.5 = 50 degrees. Two seconds hold four
        // passes, so the loop reaches 200 while the single pass stays at 50.
        s.length = 0.5f;
        OneAnimator a(oneState(s));
        a.world.seconds(2.0f);
        EXPECT_NEAR(a.tr().localRotation(), loop ? 200.0f : 50.0f, 1e-2);
        EXPECT_EQ(a.anim->stateFinished(), !loop);
    }
}

TEST(AnimatorEnable, DisablingFreezesTheObjectWhereItIs) {
    AnimState walk{"dinowalk", {AnimTrack::spin(90), AnimTrack::bob(0.5f, 1.0f)}};
    OneAnimator a(oneState(walk));
    a.world.seconds(0.25f);
    a.anim->setEnabled(false);
    float rot = a.tr().localRotation();
    eng::Vec3 pos = a.tr().localPosition();
    EXPECT_NEAR(pos.y, 2.5f, 1e-4) << "a quarter period of the bob";
    a.world.seconds(1.0f);
    // Exact comparison is intended: a disabled animator must not write the transform at all, not
    // even a recomputed value.
    EXPECT_EQ(a.tr().localRotation(), rot);
    EXPECT_EQ(a.tr().localPosition(), pos);

    // Enabled again: the default state starts over from the frozen pose; the bob's offset gives way.
    a.anim->setEnabled(true);
    // Read before any frame has run, so setEnabled itself has to take the 0.5 bob offset off
    // again. The spin is not taken back: the next half second adds 45 degrees to the frozen angle.
    EXPECT_NEAR(a.tr().localPosition().y, 2.0f, 1e-4);
    a.world.seconds(0.5f);
    EXPECT_NEAR(a.tr().localRotation(), rot + 45.0f, 1e-2);
}

TEST(AnimatorEnable, TimeScaleZeroFreezesToo) {
    OneAnimator a(oneState({"spin", {AnimTrack::spin(90)}}));
    a.world.seconds(1.0f);
    // The engine still receives 64 frames of normal length; the scale alone makes them add nothing
    // to the 90 degrees already turned.
    eng::Time::setTimeScale(0.0f);
    a.world.seconds(1.0f);
    EXPECT_NEAR(a.tr().localRotation(), 90.0f, 1e-3);
}

TEST(AnimatorMotion, OffsetsRideOnTopOfOtherMovement) {
    // A tween (here the test) walks the object along x while its walk cycle bobs it.
    OneAnimator a(oneState({"walk", {AnimTrack::walk(10.0f, 0.3f, 1.0f)}}));
    for (int i = 1; i <= 64; ++i) {
        eng::Vec3 p = a.tr().localPosition();
        // Writes back the y just read, so the bob offset is still in it when the animator runs.
        // The animator has to replace its previous offset, not add to it, or y would climb out of
        // the 2.0 to 2.3 band within the 64 frames.
        a.tr().setLocalPosition({1.0f + i * 0.1f, p.y, 0.0f});
        a.world.frames(1);
        EXPECT_FLOAT_EQ(a.tr().localPosition().x, 1.0f + i * 0.1f);
        EXPECT_GE(a.tr().localPosition().y, 2.0f - 1e-4f);
        EXPECT_LE(a.tr().localPosition().y, 2.3f + 1e-4f);
    }
    EXPECT_NEAR(a.tr().localPosition().y, 2.0f, 1e-3) << "a whole period ends at rest";
    EXPECT_NEAR(a.tr().localRotation(), 0.0f, 1e-3);
}

TEST(AnimatorMotion, SlideMovesAtAnEvenPaceThenHolds) {
    // The track starts at 0.5 s and lasts 2 s. At 1.5 s half of (-4, 1) has been added to (1, 2),
    // giving (-1, 2.5); from 2.5 s on the object rests at (-3, 3).
    OneAnimator a(oneState({"dinoAnimation2", {AnimTrack::slide({-4.0f, 1.0f}, 2.0f).at(0.5f)}}));
    const float after[] = {0.5f, 1.5f, 2.5f, 4.0f};
    const float share[] = {0.0f, 0.5f, 1.0f, 1.0f};
    float done = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // The times in after are counted from the start, so each round advances by the difference
        // to the last one.
        a.world.seconds(after[i] - done);
        done = after[i];
        EXPECT_NEAR(a.tr().localPosition().x, 1.0f - 4.0f * share[i], 1e-3) << "at " << after[i] << " s";
        EXPECT_NEAR(a.tr().localPosition().y, 2.0f + 1.0f * share[i], 1e-3) << "at " << after[i] << " s";
    }
}

TEST(AnimatorMotion, SquashPulsesTheScaleAroundItsRest) {
    OneAnimator a(oneState({"policeCar", {AnimTrack::squash({0.2f, -0.2f}, 1.0f)}}));
    // Set after the animator exists, so the rest scale has to be picked up from the transform. The
    // pulse multiplies it: at a quarter period x is 2 x 1.2 = 2.4 and y is 2 x 0.8 = 1.6.
    a.tr().setLocalScale({2.0f, 2.0f, 1.0f});
    a.world.seconds(0.25f);
    EXPECT_NEAR(a.tr().localScale().x, 2.4f, 1e-4);
    EXPECT_NEAR(a.tr().localScale().y, 1.6f, 1e-4);
    a.world.seconds(0.75f);
    EXPECT_NEAR(a.tr().localScale().x, 2.0f, 1e-4);
    EXPECT_NEAR(a.tr().localScale().y, 2.0f, 1e-4);
}

TEST(AnimatorStates, TriggersBoolsAndEndsSwitchStates) {
    auto def = std::make_shared<AnimatorDef>();
    def->states = {{"idle", {AnimTrack::bob(0.1f, 1.0f)}},
                   {"open", {AnimTrack::spin(90).at(0, 1)}, false},
                   {"award", {AnimTrack::squash({0.1f, 0.1f}, 0.5f)}},
                   {"shut", {}}};
    def->transitions = {AnimTransition::onTrigger("idle", "opn", "open"),
                        AnimTransition::onEnd("open", "idle"),
                        AnimTransition::onBool("", "Award", true, "award"),
                        AnimTransition::onBool("award", "Award", false, "shut")};
    def->defaultState = "idle";
    OneAnimator a(*def);
    EXPECT_EQ(a.anim->currentState(), "idle");

    a.anim->setTrigger("opn");
    a.world.frames(1);
    EXPECT_EQ(a.anim->currentState(), "open");
    a.world.seconds(0.5f);
    EXPECT_EQ(a.anim->currentState(), "open") << "the trigger is used up, not replayed";
    // One frame, 0.5 s and now about 0.6 s add up to roughly 1.1 s, past the one second that the
    // spin track gives the open state.
    a.world.seconds(0.6f);
    EXPECT_EQ(a.anim->currentState(), "idle") << "a state that does not loop hands over at its end";

    a.anim->setBool("Award", true);
    a.world.frames(1);
    EXPECT_EQ(a.anim->currentState(), "award");
    a.world.frames(3);
    EXPECT_EQ(a.anim->currentState(), "award");
    // After three more frames the state time is about three frames. If the held bool entered the
    // state anew each frame, it would stay near zero.
    EXPECT_GT(a.anim->stateTime(), 2.5f * fxtest::kFrame) << "a bool that holds does not restart its target";
    a.anim->setBool("Award", false);
    a.world.frames(1);
    EXPECT_EQ(a.anim->currentState(), "shut");

    a.anim->setTrigger("opn");
    a.world.frames(2);
    EXPECT_EQ(a.anim->currentState(), "shut") << "no transition from here takes the trigger";
}

TEST(AnimatorStates, PlayStartsANamedStateAndRefusesAnUnknownOne) {
    AnimatorDef def;
    def.states = {
        {"tyreidle", {}}, {"tyreforward", {AnimTrack::spin(-180)}}, {"tyreback", {AnimTrack::spin(180)}}};
    OneAnimator a(def);
    EXPECT_EQ(a.anim->currentState(), "tyreidle");
    EXPECT_TRUE(a.anim->play("tyreback"));
    a.world.seconds(1.0f);
    EXPECT_TRUE(a.anim->play("tyreforward"));
    a.world.seconds(0.5f);
    // One second of tyreback gives 180 degrees, then half a second of tyreforward takes 90 off.
    EXPECT_NEAR(a.tr().localRotation(), 90.0f, 1e-2) << "the turn of the old state is kept";
    // Captures the message for the refused name, which must mention that name; the capture lasts
    // until GetCapturedStderr is called below.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(a.anim->play("tyreleft"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tyreleft"), std::string::npos);
    EXPECT_EQ(a.anim->currentState(), "tyreforward");

    // Played while off: the state waits for the animator to be enabled.
    a.anim->setEnabled(false);
    EXPECT_TRUE(a.anim->play("tyreback"));
    a.anim->setEnabled(true);
    // Enabling would otherwise begin with the default state, tyreidle; a state played while off
    // takes its place.
    EXPECT_EQ(a.anim->currentState(), "tyreback");
}

// Events: each fires once a pass at its time, a state's end fires those at or past it, and a listener
// that plays another state drops the rest of the old state's events.
TEST(AnimatorEvents, FireOncePerPassInOrderAndStopWhenTheListenerSwitchesState) {
    auto heard = std::make_shared<std::vector<std::pair<std::string, float>>>();
    AnimState loop{"stomp", {AnimTrack::bob(0.1f, 0.5f).at(0, 0.5f)}, true};
    loop.events = {{0.0f, "lift"}, {0.25f, "land"}};
    AnimState once{"fall", {AnimTrack::spin(90).at(0, 0.5f)}, false};
    once.events = {{0.25f, "crack"}, {0.5f, "end"}, {9.0f, "late"}};
    AnimState cut{"cut", {}, false, 1.0f};
    cut.events = {{0.0f, "switch"}, {0.0f, "dropped"}};
    AnimatorDef def;
    def.states = {loop, once, cut, {"after", {}}};
    OneAnimator a(def);
    // Attached after the world is built, when the first state has already been entered. The first
    // lift is still expected, so an event at time 0 has to fire in the first frame and not on
    // entry.
    a.anim->setEventListener([&a, heard](const eng::AnimEvent& e) {
        heard->push_back({e.name, a.anim->stateTime()});
        if (e.name == "switch") a.anim->play("after");
    });

    a.world.seconds(1.0f);
    using Heard = std::vector<std::string>;
    auto names = [&heard] {
        Heard n;
        for (auto& h : *heard) n.push_back(h.first);
        // Emptied on each call, so every expectation sees just the events since the previous one.
        heard->clear();
        return n;
    };
    EXPECT_EQ(names(), (Heard{"lift", "land", "lift", "land"})) << "two passes of a looping state";

    a.anim->play("fall");
    // Thirteen frames, about 0.203 s, which stops short of the crack at 0.25 s.
    a.world.seconds(0.2f);
    EXPECT_TRUE(names().empty());
    a.world.seconds(2.0f);
    EXPECT_EQ(names(), (Heard{"crack", "end", "late"})) << "the end fires what lies at or past it, once";

    a.anim->play("cut");
    a.world.seconds(0.5f);
    EXPECT_EQ(names(), (Heard{"switch"}));
    EXPECT_EQ(a.anim->currentState(), "after");
}

TEST(AnimatorFrames, FrameSwapChangesTheSpriteAtItsRate) {
    eng::Sprite f0, f1, f2;
    OneAnimator a(oneState({"dinowalk", {AnimTrack::frameSwap({&f0, &f1, &f2}, 4.0f)}}));
    // Indexed by quarter seconds. At 4 frames a second each sprite lasts one quarter, and the
    // fourth quarter wraps back to f0.
    const eng::Sprite* expected[] = {&f0, &f1, &f2, &f0, &f1};
    EXPECT_EQ(a.sprite->sprite(), &f0);
    for (int quarter = 1; quarter < 5; ++quarter) {
        a.world.seconds(0.25f);
        EXPECT_EQ(a.sprite->sprite(), expected[quarter]) << "after " << quarter * 0.25f << " s";
    }
    // The sequence stands at step 4, which is f1. A quarter second at double speed moves it two
    // steps to step 6, and 6 modulo 3 is f0.
    a.anim->setSpeed(2.0f);
    a.world.seconds(0.25f);
    EXPECT_EQ(a.sprite->sprite(), &f0) << "two frames on at double speed";
}

TEST(AnimatorFrames, AFinishedSequenceHoldsItsLastFrame) {
    eng::Sprite f0, f1, f2;
    // The track ends exactly when its third sprite does, at 0.75 s. Plain wrapping would give step
    // 3, which is f0 again, so the end has to be held on f2.
    AnimState s{"dinoCollapse", {AnimTrack::frameSwap({&f0, &f1, &f2}, 4.0f).at(0, 0.75f)}, false};
    OneAnimator a(oneState(s));
    a.world.seconds(2.0f);
    EXPECT_TRUE(a.anim->stateFinished());
    EXPECT_EQ(a.sprite->sprite(), &f2);
}

}  // namespace

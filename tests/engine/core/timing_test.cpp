#include <gtest/gtest.h>

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

int g_fired = 0;
int g_routineSteps = 0;
int g_realSteps = 0;
int g_fixedSteps = 0;

class Stepper : public eng::Behaviour {
  public:
    void fire() { ++g_fired; }
    void fixedUpdate() override { ++g_fixedSteps; }
    // Set by a test: update() schedules `fire` with this delay in the next frame, then clears it.
    float delayFromUpdate = -1.0f;
    void update() override {
        if (delayFromUpdate < 0.0f) return;
        invoke(&Stepper::fire, delayFromUpdate);
        delayFromUpdate = -1.0f;
    }
    void chainA() { invoke(&Stepper::chainB, 0.0f); }
    void chainB() { ++g_fired; }
    eng::Routine scaled() {
        for (;;) {
            co_await eng::WaitSeconds{0.5f};
            ++g_routineSteps;
        }
    }
    eng::Routine real() {
        for (;;) {
            co_await eng::WaitRealSeconds{0.5f};
            ++g_realSteps;
        }
    }
    eng::Routine frames() {
        ++g_routineSteps;
        co_await eng::NextFrame{};
        ++g_routineSteps;
        co_await eng::EndOfFrame{};
        ++g_routineSteps;
    }
    eng::Routine stopsItself() {
        ++g_routineSteps;
        co_await eng::NextFrame{};
        stopAllRoutines();
        ++g_routineSteps;
        co_await eng::NextFrame{};
        ++g_routineSteps;  // never reached
    }
};

struct World {
    World() : engine(table()) {
        g_fired = g_routineSteps = g_realSteps = g_fixedSteps = 0;
        open(0);
    }
    static eng::BuildTable table() {
        eng::BuildTable t;
        for (int i = 0; i < 2; ++i) {
            t.add(i, "scene" + std::to_string(i),
                  [](eng::Scene& s) { s.createObject("stepper").addComponent<Stepper>(); });
        }
        return t;
    }
    void open(int i) {
        engine.scenes().loadScene(i);
        engine.scenes().applyPending();
    }
    Stepper& stepper() { return *engine.scenes().active().find("stepper")->getComponent<Stepper>(); }
    void seconds(float s) {
        int n = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    eng::Engine engine;
};

TEST(TimedSteps, FireAfterTheirDelayInScaledTime) {
    World w;
    w.stepper().invoke(&Stepper::fire, 1.0f);
    w.seconds(0.9f);
    EXPECT_EQ(g_fired, 0);
    w.seconds(0.2f);
    EXPECT_EQ(g_fired, 1);
}

TEST(TimedSteps, HoldWhileTheTimeScaleIsZero) {
    World w;
    eng::Time::setTimeScale(0.0f);
    w.stepper().invoke(&Stepper::fire, 1.0f);
    w.seconds(2.0f);
    EXPECT_EQ(g_fired, 0);
    eng::Time::setTimeScale(1.0f);
    w.seconds(1.05f);
    EXPECT_EQ(g_fired, 1);
}

TEST(TimedSteps, CancelByMethodAndZeroDelayChains) {
    World w;
    Stepper& s = w.stepper();
    s.invoke(&Stepper::fire, 0.5f);
    s.invoke(&Stepper::chainA, 0.5f);
    EXPECT_TRUE(s.isInvoking(&Stepper::fire));
    s.cancelInvoke(&Stepper::fire);
    EXPECT_FALSE(s.isInvoking(&Stepper::fire));
    EXPECT_TRUE(s.isInvoking());
    w.seconds(0.6f);
    EXPECT_EQ(g_fired, 1);  // only the chain, finished within one frame
}

TEST(TimedSteps, RepeatingStepRunsUntilCancelled) {
    World w;
    w.stepper().invokeRepeating(&Stepper::fire, 0.0f, 0.25f);
    w.seconds(1.01f);
    EXPECT_EQ(g_fired, 5);
    w.stepper().cancelInvoke();
    w.seconds(1.0f);
    EXPECT_EQ(g_fired, 5);
}

// Steps run after the frame's updates, so a step due at the frame's time runs in that frame: one
// scheduled with no delay from an update, and one whose delay ends exactly on a frame boundary.
TEST(TimedSteps, AStepDueNowRunsInThisFrame) {
    World w;
    w.stepper().delayFromUpdate = 0.0f;
    w.engine.frame(1.0f / 60);
    EXPECT_EQ(g_fired, 1) << "scheduled from an update with no delay";
    w.stepper().invoke(&Stepper::fire, 0.25f);
    w.engine.frame(0.25f);  // exact in binary: the frame's time is the step's due time
    EXPECT_EQ(g_fired, 2) << "due exactly at the end of the frame";
}

// A rate of 0 is the smallest rate there is, not "once": the step fires in every frame until cancelled.
TEST(TimedSteps, ARateOfZeroRepeatsEveryFrameUntilCancelled) {
    World w;
    w.stepper().invokeRepeating(&Stepper::fire, 0.0f, 0.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        const int before = g_fired;
        w.engine.frame(1.0f / 60);
        EXPECT_GT(g_fired, before) << "frame " << frame;
    }
    w.stepper().cancelInvoke(&Stepper::fire);
    const int cancelled = g_fired;
    w.seconds(0.5f);
    EXPECT_EQ(g_fired, cancelled);
}

TEST(TimedSteps, DisabledScriptStillGetsItsSteps) {
    World w;
    w.stepper().invoke(&Stepper::fire, 0.1f);
    w.stepper().setEnabled(false);
    w.seconds(0.2f);
    EXPECT_EQ(g_fired, 1);
}

TEST(SceneTeardown, NothingOfTheOldSceneFiresInTheNewOne) {
    World w;
    w.stepper().invoke(&Stepper::fire, 0.5f);
    w.stepper().startRoutine(w.stepper().scaled());
    w.stepper().startRoutine(w.stepper().real());
    w.engine.scenes().loadScene(1);
    w.seconds(3.0f);
    EXPECT_EQ(g_fired, 0);
    EXPECT_EQ(g_routineSteps, 0);
    EXPECT_EQ(g_realSteps, 0);
    EXPECT_EQ(w.engine.scheduler().size(), 0u);
    EXPECT_EQ(w.engine.routines().size(), 0u);
}

// The time left over from the old scene's last fixed step is not carried into the new scene: its
// first frame shorter than a step runs no fixed step.
TEST(SceneTeardown, TheNewSceneStartsWithNoFixedTimeLeftOver) {
    World w;
    w.engine.frame(0.035f);  // one 0.02 s step, 0.015 s left over
    ASSERT_EQ(g_fixedSteps, 1);
    w.engine.scenes().loadScene(1);
    w.engine.frame(0.035f);  // the old scene's last frame: 0.05 s, two steps, 0.01 s left over
    ASSERT_EQ(w.engine.scenes().active().buildIndex(), 1);
    g_fixedSteps = 0;
    w.engine.frame(0.015f);
    EXPECT_EQ(g_fixedSteps, 0) << "0.015 s of the new scene is less than a step";
    w.engine.frame(0.006f);
    EXPECT_EQ(g_fixedSteps, 1);
}

TEST(SceneTeardown, DestroyedObjectTakesItsStepsAndRoutines) {
    World w;
    w.stepper().invoke(&Stepper::fire, 0.5f);
    w.stepper().startRoutine(w.stepper().scaled());
    w.stepper().gameObject().destroy();
    w.seconds(2.0f);
    EXPECT_EQ(g_fired, 0);
    EXPECT_EQ(g_routineSteps, 0);
}

TEST(Routines, ScaledWaitsHoldAtScaleZeroRealWaitsGoOn) {
    World w;
    w.stepper().startRoutine(w.stepper().scaled());
    w.stepper().startRoutine(w.stepper().real());
    eng::Time::setTimeScale(0.0f);
    w.seconds(2.1f);
    EXPECT_EQ(g_routineSteps, 0);
    EXPECT_EQ(g_realSteps, 4);
}

TEST(Routines, NextFrameAndEndOfFrame) {
    World w;
    w.stepper().startRoutine(w.stepper().frames());
    EXPECT_EQ(g_routineSteps, 1);  // runs at once up to its first wait
    w.engine.frame(1.0f / 60);
    EXPECT_EQ(g_routineSteps, 3);  // resumed after update, then at the end of the same frame
    EXPECT_EQ(w.engine.routines().size(), 0u);
}

TEST(Routines, StopAllFromInsideARoutineIsSafe) {
    World w;
    w.stepper().startRoutine(w.stepper().stopsItself());
    w.stepper().startRoutine(w.stepper().scaled());
    w.seconds(2.0f);
    EXPECT_EQ(g_routineSteps, 2);
    EXPECT_EQ(w.engine.routines().size(), 0u);
}

}  // namespace

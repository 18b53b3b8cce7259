#include <gtest/gtest.h>

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

int g_fired = 0;
int g_routineSteps = 0;
int g_realSteps = 0;

class Stepper : public eng::Behaviour {
public:
    void fire() { ++g_fired; }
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
        g_fired = g_routineSteps = g_realSteps = 0;
        open(0);
    }
    static eng::BuildTable table() {
        eng::BuildTable t;
        for (int i = 0; i < 2; ++i) {
            t.add(i, "scene" + std::to_string(i), [](eng::Scene& s) { s.createObject("stepper").addComponent<Stepper>(); });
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

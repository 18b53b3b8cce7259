// Counts heap allocations while frames run scripts, timed steps and routines: none once started.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace {

class Busy : public eng::Behaviour {
  public:
    void tick() { ++ticks; }
    void update() override { ++updates; }
    eng::Routine loop() {
        for (;;) {
            co_await eng::NextFrame{};
            ++resumes;
        }
    }
    int ticks = 0;
    int updates = 0;
    int resumes = 0;
};
}  // namespace

namespace {

TEST(FrameAllocation, RepeatingStepsRoutinesAndUpdatesAllocateNothing) {
    eng::BuildTable t;
    t.add(0, "busy", [](eng::Scene& s) { s.createObject("busy").addComponent<Busy>(); });
    eng::Engine engine(std::move(t));
    engine.scenes().loadScene(0);
    engine.scenes().applyPending();
    Busy& b = *engine.scenes().active().find("busy")->getComponent<Busy>();
    // A step every frame: its closure (object and member pointer) is too big for std::function's
    // inline buffer, so a copy per firing would show.
    b.invokeRepeating(&Busy::tick, 0.0f, 0.01f);
    b.startRoutine(b.loop());
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);

    counting = true;
    sink = ::operator new(16);
    ::operator delete(sink);
    counting = false;
    ASSERT_EQ(allocations.exchange(0), 1) << "the counter itself works";

    const int ticks = b.ticks;
    counting = true;
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    counting = false;
    EXPECT_GE(b.ticks - ticks, 30);
    EXPECT_EQ(b.updates, 33);
    EXPECT_EQ(b.resumes, 33);
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace

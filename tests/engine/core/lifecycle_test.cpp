/*
 * Runs small scenes in a real engine and checks which script hooks are called, in what order and
 * how often. World builds the scene and applies its load in the constructor, so awake and onEnable
 * have run before a test steps its first frame. Probe scripts append "object:hook" entries to one
 * shared log, and only() picks out one object's entries for comparison. Where the number of calls
 * matters more than their order, tests read counters in the scripts instead. World clears the log
 * when it is made, so a test must create its World before reading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

std::vector<std::string> g_log;

// Logs every hook with its object's name.
class Probe : public eng::Behaviour {
  public:
    void awake() override { log("awake"); }
    void onEnable() override { log("enable"); }
    void start() override { log("start"); }
    // Counted, not logged: a 1/60 s frame is shorter than the 0.02 s fixed step, so some frames
    // run no fixed step and the expected lists would depend on which.
    void fixedUpdate() override { ++fixedCount; }
    void update() override { log("update"); }
    void lateUpdate() override { ++lateCount; }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }
    int fixedCount = 0;
    int lateCount = 0;

  private:
    void log(const char* what) { g_log.push_back(gameObject().name() + ":" + what); }
};

struct World {
    explicit World(std::function<void(eng::Scene&)> build) : engine(table(std::move(build))) {
        // Must come before the load, because applyPending() already makes the new scripts log
        // awake and enable.
        g_log.clear();
        engine.scenes().loadScene(0);
        engine.scenes().applyPending();
    }
    static eng::BuildTable table(std::function<void(eng::Scene&)> build) {
        eng::BuildTable t;
        t.add(0, "first", std::move(build));
        t.add(1, "second", [](eng::Scene&) {});
        return t;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    eng::Engine engine;
};

// Keeps the order of the log. The colon in the prefix stops "a" from also matching an object
// called "ab", and substr skips name and colon: "late:start" gives "start". Callers that take
// back() need at least one entry for that object.
std::vector<std::string> only(const std::string& name) {
    std::vector<std::string> r;
    for (auto& s : g_log) {
        if (s.rfind(name + ":", 0) == 0) r.push_back(s.substr(name.size() + 1));
    }
    return r;
}

TEST(Lifecycle, AwakeEnableThenStartBeforeFirstUpdate) {
    World w([](eng::Scene& s) { s.createObject("a").addComponent<Probe>(); });
    EXPECT_EQ(only("a"), (std::vector<std::string>{"awake", "enable"}));
    w.frames(2);
    EXPECT_EQ(only("a"), (std::vector<std::string>{"awake", "enable", "start", "update", "update"}));
}

TEST(Lifecycle, InactiveObjectStartsOnlyOnceActivated) {
    eng::GameObject* late = nullptr;
    World w([&](eng::Scene& s) {
        late = &s.createObject("late");
        late->addComponent<Probe>();
        // Hooks wait until the build function has returned, so switching the object off here is
        // early enough to hold back awake as well.
        late->setActive(false);
    });
    w.frames(3);
    EXPECT_TRUE(only("late").empty());
    late->setActive(true);
    w.frames(1);
    EXPECT_EQ(only("late"), (std::vector<std::string>{"awake", "enable", "start", "update"}));
    // Off and on again between two frames: both hooks are logged at once, with no frame needed.
    late->setActive(false);
    late->setActive(true);
    w.frames(1);
    // start never runs twice
    EXPECT_EQ(only("late"), (std::vector<std::string>{"awake", "enable", "start", "update", "disable",
                                                      "enable", "update"}));
}

// awake depends on the object being active, while onEnable and start also need the script itself
// to be enabled.
TEST(Lifecycle, DisabledScriptGetsAwakeButNoStartOrUpdate) {
    Probe* p = nullptr;
    World w([&](eng::Scene& s) {
        p = &s.createObject("off").addComponent<Probe>();
        p->setEnabled(false);
    });
    w.frames(3);
    EXPECT_EQ(only("off"), (std::vector<std::string>{"awake"}));
    EXPECT_FALSE(p->started());
}

// A script that switches itself off in start(): by disabling itself or by deactivating its object.
class QuitsInStart : public eng::Behaviour {
  public:
    bool deactivateObject = false;
    int starts = 0, fixedUpdates = 0, updates = 0, lateUpdates = 0;
    // The pass that called start() may be about to call an update hook on the same script, so the
    // state from before start() no longer counts.
    void start() override {
        ++starts;
        if (deactivateObject) {
            gameObject().setActive(false);
        } else {
            setEnabled(false);
        }
    }
    void fixedUpdate() override { ++fixedUpdates; }
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }
};

// Activates its target once, in the chosen pass, so that the target starts inside that pass.
class Waker : public eng::Behaviour {
  public:
    enum class Pass { FixedUpdate, Update };
    eng::GameObject* target = nullptr;
    Pass pass = Pass::Update;
    void fixedUpdate() override {
        if (pass == Pass::FixedUpdate) wake();
    }
    void update() override {
        if (pass == Pass::Update) wake();
    }

  private:
    void wake() {
        // Waking just once matters: a second setActive(true) would undo the quitter's own
        // deactivation and let its updates run. The flag is set even without a target, so the
        // target must be assigned before the first matching pass.
        if (target && !woken_) target->setActive(true);
        woken_ = true;
    }
    bool woken_ = false;
};

TEST(Lifecycle, ScriptThatSwitchesItselfOffInStartGetsNoUpdates) {
    enum class StartsIn { FrameStart, FixedUpdatePass, UpdatePass };
    struct Case {
        const char* what;
        StartsIn startsIn;
        bool deactivateObject;
    };
    const Case cases[] = {
        {"disables itself, live from the first frame", StartsIn::FrameStart, false},
        {"deactivates its object, live from the first frame", StartsIn::FrameStart, true},
        {"disables itself, woken during a fixed step", StartsIn::FixedUpdatePass, false},
        {"deactivates its object, woken during a fixed step", StartsIn::FixedUpdatePass, true},
        {"disables itself, woken during update", StartsIn::UpdatePass, false},
        {"deactivates its object, woken during update", StartsIn::UpdatePass, true},
    };
    // Three moments of starting times two ways of switching off. Each case gets its own World, so
    // the counters begin at zero.
    for (const Case& c : cases) {
        QuitsInStart* quitter = nullptr;
        World w([&](eng::Scene& s) {
            // The waker's script comes first, so the pass that wakes the quitter reaches it in the same pass.
            auto& waker = s.createObject("waker").addComponent<Waker>();
            eng::GameObject& target = s.createObject("quitter");
            quitter = &target.addComponent<QuitsInStart>();
            quitter->deactivateObject = c.deactivateObject;
            // Leaves the waker without a target, so it does nothing and the quitter starts with
            // the scene's first frame.
            if (c.startsIn == StartsIn::FrameStart) return;
            target.setActive(false);
            waker.target = &target;
            waker.pass =
                c.startsIn == StartsIn::FixedUpdatePass ? Waker::Pass::FixedUpdate : Waker::Pass::Update;
        });
        // One frame of 1/60 s is too short for a 0.02 s fixed step. Ten frames give about 0.167 s,
        // enough for eight steps, so the fixed-step cases do get woken.
        w.frames(10);
        EXPECT_EQ(quitter->starts, 1) << c.what;
        EXPECT_EQ(quitter->fixedUpdates, 0) << c.what;
        EXPECT_EQ(quitter->updates, 0) << c.what;
        EXPECT_EQ(quitter->lateUpdates, 0) << c.what;
    }
}

TEST(Lifecycle, ChildFollowsParentActivation) {
    eng::GameObject* parent = nullptr;
    World w([&](eng::Scene& s) {
        parent = &s.createObject("p");
        s.createObject("c", parent).addComponent<Probe>();
    });
    w.frames(1);
    parent->setActive(false);
    EXPECT_FALSE(w.engine.scenes().active().find("c")->activeInHierarchy());
    // The child is told during setActive() on its parent. The check after the next frame shows
    // that no update follows.
    EXPECT_EQ(only("c").back(), "disable");
    w.frames(1);
    EXPECT_EQ(only("c").back(), "disable");
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    eng::GameObject* a = nullptr;
    World w([&](eng::Scene& s) {
        a = &s.createObject("a");
        a->addComponent<Probe>();
        s.createObject("child", a).addComponent<Probe>();
    });
    w.frames(1);
    a->destroy();
    // Still findable and whole until the frame ends.
    EXPECT_TRUE(only("a").back() == "update");
    w.frames(1);
    // Destroying the parent takes the child with it, though destroy() was called on the parent
    // alone.
    EXPECT_EQ(only("a").back(), "destroy");
    EXPECT_EQ(only("child").back(), "destroy");
    EXPECT_EQ(w.engine.scenes().active().find("a"), nullptr);
    EXPECT_EQ(w.engine.scenes().active().find("child"), nullptr);
}

// Hooks of a dying object may destroy an object made before it, or make new ones: the earlier object
// still hears onDisable/onDestroy (its steps and tweens end with it), and nothing is lost or left dangling.
TEST(Lifecycle, DestructionFromOnDestroyReachesEarlierObjects) {
    struct Chain : eng::Behaviour {
        eng::GameObject* takeAlong = nullptr;
        bool spawn = false;
        void onDestroy() override {
            // The earlier object stands before this one in creation order, so a single forward
            // walk over the dying objects would already have passed it.
            if (takeAlong) takeAlong->destroy();
            if (spawn) scene().createObject("spawned").addComponent<Probe>();
        }
    };
    eng::GameObject* early = nullptr;
    eng::GameObject* late = nullptr;
    World w([&](eng::Scene& s) {
        early = &s.createObject("early");
        early->addComponent<Probe>();
        // 64 objects: the one made during teardown outgrows the list.
        for (int i = 0; i < 62; ++i) s.createObject("filler");
        // One early object, 62 fillers and this one make 64, so a list that doubles its capacity
        // is full when onDestroy() adds another.
        late = &s.createObject("late");
        auto& c = late->addComponent<Chain>();
        c.takeAlong = early;
        c.spawn = true;
    });
    w.frames(1);
    late->destroy();
    w.frames(1);
    // The second update belongs to the frame in which the object dies: it was still alive during
    // the updates and was condemned only in the teardown at the end.
    EXPECT_EQ(only("early"), (std::vector<std::string>{"awake", "enable", "start", "update", "update",
                                                       "disable", "destroy"}));
    eng::Scene& scene = w.engine.scenes().active();
    EXPECT_EQ(scene.find("early"), nullptr);
    EXPECT_EQ(scene.find("late"), nullptr);
    ASSERT_NE(scene.find("spawned"), nullptr);
    w.frames(1);
    EXPECT_EQ(only("spawned"), (std::vector<std::string>{"awake", "enable", "start", "update"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeIsWiredBeforeAwake) {
    struct Wired : eng::Behaviour {
        int value = 0;
        int seenInAwake = -1;
        void awake() override { seenInAwake = value; }
    };
    World w([](eng::Scene&) {});
    auto& go = w.engine.scenes().active().createObject("spawned");
    auto& c = go.addComponent<Wired>();
    // Set after addComponent() has returned and still seen by awake, which therefore waits for the
    // frame. A result of -1 would mean awake never ran, 0 that it ran too early.
    c.value = 7;
    w.frames(1);
    EXPECT_EQ(c.seenInAwake, 7);
    EXPECT_TRUE(c.started());
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    Probe* p = nullptr;
    World w([&](eng::Scene& s) { p = &s.createObject("a").addComponent<Probe>(); });
    w.frames(60);  // one second
    // One second divided by 0.02 s is 50 steps. The tolerance of one covers rounding in the summed
    // frame times.
    EXPECT_NEAR(p->fixedCount, 50, 1);
    eng::Time::setTimeScale(0.0f);
    int before = p->fixedCount;
    w.frames(60);
    EXPECT_EQ(p->fixedCount, before);
    EXPECT_EQ(p->lateCount, 120);  // frames still run
    eng::Time::setTimeScale(0.5f);
    w.frames(60);
    // Sixty frames at half scale are 0.5 s of game time, hence 25 steps.
    EXPECT_NEAR(p->fixedCount - before, 25, 1);
}

}  // namespace

/*
 * Checks transforms, object lookup, scene changes and random numbers through direct calls with
 * known results. The transform and lookup tests share a World whose engine has no scenes to load
 * and put their objects straight into the scene that is active from the start. The scene tests
 * build their own engine, since they need a table of scenes, and let a frame carry out the load
 * they asked for. The random test needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace {

// Rotations and divisions in float are not exact, so results are compared within this margin.
constexpr float kEps = 1e-4f;

struct World {
    World() : engine(eng::BuildTable{}) {}
    eng::Scene& scene() { return engine.scenes().active(); }
    eng::Engine engine;
};

TEST(Transform, WorldFromParentWithRotationAndScale) {
    World w;
    auto& parent = w.scene().createObject("p");
    parent.transform().setPosition({10, 5, 0});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale({2, 2, 1});
    auto& child = w.scene().createObject("c", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    // Scale first, then rotation, then offset: (1, 0) becomes (2, 0), turns by 90 degrees to (0,
    // 2) and lands at (10, 7).
    eng::Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, kEps);
    EXPECT_NEAR(p.y, 7, kEps);
    EXPECT_NEAR(child.transform().rotation(), 90, kEps);
    // A world position is converted back through the parent, here to local (-2.5, 5), before it is
    // read again.
    child.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, kEps);
    EXPECT_NEAR(child.transform().position().y, 0, kEps);
}

TEST(Transform, ReparentKeepsWorldOrLocal) {
    World w;
    auto& a = w.scene().createObject("a");
    a.transform().setPosition({3, 0, 0});
    auto& b = w.scene().createObject("b");
    b.transform().setPosition({1, 1, 0});
    // With true the world position stays and the local one is recomputed: 1 - 3 = -2. With false,
    // as for c below, the local 1 stays and the world x becomes 3 + 1 = 4.
    b.transform().setParent(&a.transform(), true);
    EXPECT_NEAR(b.transform().position().x, 1, kEps);
    EXPECT_NEAR(b.transform().localPosition().x, -2, kEps);
    auto& c = w.scene().createObject("c");
    c.transform().setPosition({1, 1, 0});
    c.transform().setParent(&a.transform(), false);
    EXPECT_NEAR(c.transform().position().x, 4, kEps);
    // A cycle is refused.
    EXPECT_FALSE(a.transform().setParent(&b.transform()));
}

TEST(Find, ByNamePathAndTag) {
    World w;
    auto& canvas = w.scene().createObject("Canvas");
    auto& panel = w.scene().createObject("Panel", &canvas);
    auto& yes = w.scene().createObject("Yes", &panel);
    auto& otherYes = w.scene().createObject("Yes");
    otherYes.setTag("Player");
    EXPECT_EQ(w.scene().find("Canvas/Panel/Yes"), &yes);
    EXPECT_EQ(w.scene().find("Panel/Yes"), &yes);
    EXPECT_EQ(w.scene().find("Yes"), &yes);  // first in creation order
    // A path may begin below the root, but each further name must be a direct child, and Yes is a
    // grandchild of Canvas.
    EXPECT_EQ(w.scene().find("Canvas/Yes"), nullptr);
    EXPECT_EQ(w.scene().findWithTag("Player"), &otherYes);
    panel.setActive(false);
    // The first Yes is inactive through its parent, so the search goes on to the next. Plain
    // find() ignores activity.
    EXPECT_EQ(w.scene().findActive("Yes"), &otherYes);
    EXPECT_EQ(w.scene().find("Yes"), &yes);
}

TEST(SceneManager, KeptObjectsSurviveLoadsAndUnknownScenesAreRefused) {
    eng::BuildTable t;
    t.add(0, "A", [](eng::Scene& s) { s.createObject("fromA"); });
    t.add(7, "Loading", [](eng::Scene& s) { s.createObject("fromLoading"); });
    eng::Engine e(std::move(t));
    e.scenes().loadScene(0);
    e.scenes().applyPending();
    e.scenes().dontDestroyOnLoad(*e.scenes().find("fromA"));
    EXPECT_TRUE(e.scenes().loadScene("Loading"));
    e.frame(0.016f);
    EXPECT_EQ(e.scenes().active().buildIndex(), 7);
    EXPECT_NE(e.scenes().find("fromA"), nullptr);
    EXPECT_FALSE(e.scenes().loadScene(3));
    EXPECT_FALSE(e.scenes().loadScene("Nowhere"));
    e.scenes().reloadActive();
    e.frame(0.016f);
    // The first scene, Loading and the reload; the two refused requests do not count.
    EXPECT_EQ(e.scenes().loadCount(), 3);
}

// Scripts may look objects up from onDestroy while their scene goes: a scene change, the engine closing.
bool g_keptSeenOnChange = false;
// Kept outside the scripts, which are gone by the time the test reads the result.
bool g_lookedUpOnClose = false;

TEST(SceneManager, LookupsFromOnDestroyDuringTeardownAreSafe) {
    struct Leaving : eng::Behaviour {
        void onDestroy() override {
            g_keptSeenOnChange = eng::Engine::current().scenes().find("kept") != nullptr;
        }
    };
    struct Kept : eng::Behaviour {
        void onDestroy() override {
            g_lookedUpOnClose = eng::Engine::current().scenes().find("anything") == nullptr;
        }
    };
    // Both start false, so true also proves that onDestroy ran.
    g_keptSeenOnChange = g_lookedUpOnClose = false;
    eng::BuildTable t;
    t.add(0, "A", [](eng::Scene& s) { s.createObject("leaving").addComponent<Leaving>(); });
    t.add(1, "B", [](eng::Scene&) {});
    {
        // The inner block destroys the engine, and the kept object with it, before the last check.
        eng::Engine e(std::move(t));
        e.scenes().loadScene(0);
        e.scenes().applyPending();
        eng::GameObject& kept = e.scenes().active().createObject("kept");
        kept.addComponent<Kept>();
        e.scenes().dontDestroyOnLoad(kept);
        e.frame(0.016f);
        e.scenes().loadScene(1);
        e.frame(0.016f);
        EXPECT_EQ(e.scenes().active().buildIndex(), 1);
        EXPECT_TRUE(g_keptSeenOnChange);
    }
    EXPECT_TRUE(g_lookedUpOnClose);
}

TEST(Random, RangesAndRepeatability) {
    eng::Random::seed(42);
    int first[8];
    for (int& v : first) v = eng::Random::range(0, 1000);
    eng::Random::seed(42);
    for (int v : first) EXPECT_EQ(eng::Random::range(0, 1000), v);
    bool seen[3] = {};
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is excluded for integers, so 0, 1 and 2 are the possible values.
        int v = eng::Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen[v] = true;
        float f = eng::Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty range gives its lower bound.
    EXPECT_EQ(eng::Random::range(5, 5), 5);
}

}  // namespace

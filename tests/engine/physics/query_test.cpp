#include "physics_fixture.h"

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RayMaskSkipsTheCastersLayerAndHitsTheNext) {
    build([&](eng::Scene& s) {
        ground(s);  // layer 0, top at y = 0
        place(s, "Car", {0, 3}, 8).addComponent<eng::BoxCollider2D>(eng::Vec2{2, 1});
        place(s, "Trailer", {0, 1.5f}, 8).addComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
        place(s, "Glass", {0, 2.2f}, eng::LayerMask::kIgnoreRaycastLayer).addComponent<eng::BoxCollider2D>();
    });
    struct Case {
        uint32_t mask;
        const char* hit;
        float y;
    } cases[] = {
        // The ray starts inside the car: the car itself never stops it, the ignore-raycast glass neither.
        {eng::LayerMask::kDefaultRaycastLayers, "Trailer", 2.0f},
        {eng::LayerMask::kDefaultRaycastLayers & ~eng::LayerMask::of(8), "Ground", 0.0f},
        {eng::LayerMask::kEverything, "Glass", 2.7f},
        {eng::LayerMask::of(5), nullptr, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mask);
        eng::RaycastHit2D hit = world().rayCast({0, 3}, {0, -1}, 1000.0f, k.mask);
        if (!k.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name(), k.hit);
        EXPECT_NEAR(hit.point.y, k.y, 0.02f);
        EXPECT_NEAR(hit.distance, 3.0f - k.y, 0.02f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    }
    EXPECT_FALSE(world().rayCast({0, 3}, {0, -1}, 0.5f,
                                 eng::LayerMask::kDefaultRaycastLayers & ~eng::LayerMask::of(8)));
    EXPECT_FALSE(world().rayCast({0, 3}, {0, 0}, 10.0f));
    EXPECT_FALSE(world().rayCast({0, 3}, {0, -1}, 0.0f));
    // Rays too short or too wild for Box2D (which aborts on them) hit nothing.
    EXPECT_FALSE(world().rayCast({0, 3}, {0, -1}, 1e-30f));
    EXPECT_FALSE(world().rayCast({0, 3}, {INFINITY, -1}, 10.0f));
}

TEST_F(QueryTest, GroundLinesStopRaysFromEitherSideWhicheverWayTheirPointsRun) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        build([&](eng::Scene& s) {
            std::vector<eng::Vec2> pts{{-10, 0}, {0, 0}, {10, 0}};
            if (rightToLeft) std::reverse(pts.begin(), pts.end());
            place(s, "Ground", {0, 0}).addComponent<eng::EdgeCollider2D>(pts);
        });
        eng::RaycastHit2D down = world().rayCast({3, 5}, {0, -1}, 10.0f);
        eng::RaycastHit2D up = world().rayCast({-3, -5}, {0, 1}, 10.0f);
        ASSERT_TRUE(down);
        ASSERT_TRUE(up);
        EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(up.normal.y, -1.0f, 1e-4f);
        EXPECT_NEAR(up.distance, 5.0f, 1e-3f);
    }
}

TEST_F(QueryTest, LayerMatrixStopsTwoLayersColliding) {
    build([&](eng::Scene& s) {
        ground(s, 9);
        box(s, "Ghost", {-2, 2}, {1, 1}, 8);
        box(s, "Crate", {2, 2}, {1, 1}, 0);
    });
    world().setLayerCollision(8, 9, false);
    EXPECT_FALSE(world().layersCollide(9, 8));
    EXPECT_TRUE(world().layersCollide(0, 9));
    run(2.0f);
    EXPECT_LT(object("Ghost").transform().position().y, -5.0f);
    EXPECT_NEAR(object("Crate").transform().position().y, 0.5f, 0.05f);
    // Switching the pair back on stops the next faller, and a trigger on a masked layer stays silent.
    world().setLayerCollision(8, 9, true);
    ContactLog* log = nullptr;
    eng::GameObject& t = scene().createObject("Sensor");
    t.setLayer(8);
    t.transform().setPosition({10, 0.2f, 0});
    t.addComponent<eng::BoxCollider2D>().setTrigger(true);
    log = &t.addComponent<ContactLog>();
    world().setLayerCollision(8, 9, false);
    run(0.5f);
    EXPECT_EQ(log->enters, 0);
    world().setLayerCollision(8, 9, true);
    run(0.5f);
    EXPECT_EQ(log->enters, 1);
}

TEST_F(QueryTest, OverlapPointAndBoundsFollowShapeScaleAndEnabledFlag) {
    eng::BoxCollider2D* boxCol = nullptr;
    build([&](eng::Scene& s) {
        eng::GameObject& b = place(s, "Room", {10, 0}, 3);
        b.transform().setLocalScale({2, 1, 1});
        boxCol = &b.addComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
        boxCol->setOffset({0.5f, 0});
        eng::GameObject& c = place(s, "Coin", {0, 0});
        c.addComponent<eng::CircleCollider2D>(0.5f).setTrigger(true);
    });
    eng::Bounds b = boxCol->bounds();
    EXPECT_NEAR(b.min.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 12.0f, 1e-5f);
    EXPECT_NEAR(b.size().y, 1.0f, 1e-5f);
    EXPECT_TRUE(b.contains({11.9f, 0.4f}));
    EXPECT_EQ(world().overlapPoint({11.9f, 0.4f}), boxCol);
    EXPECT_EQ(world().overlapPoint({9.9f, 0}), nullptr);
    EXPECT_EQ(world().overlapPoint({11.9f, 0.4f}, ~eng::LayerMask::of(3)), nullptr);
    EXPECT_NE(world().overlapPoint({0.2f, 0.2f}), nullptr);
    EXPECT_EQ(world().overlapPoint({0.2f, 0.2f}, eng::LayerMask::kEverything, false), nullptr);
    boxCol->setEnabled(false);
    EXPECT_TRUE(boxCol->bounds().empty);
    EXPECT_FALSE(boxCol->bounds().contains({11, 0}));
    EXPECT_EQ(world().overlapPoint({11, 0}), nullptr);
    boxCol->setEnabled(true);
    EXPECT_EQ(world().overlapPoint({11, 0}), boxCol);
    // A tween scaling the object is seen by the next query.
    object("Room").transform().setLocalScale({4, 1, 1});
    EXPECT_EQ(world().overlapPoint({13.5f, 0}), boxCol);
}

// Queries come many times a step (a car's ground ray, every water drop): with nothing moved they must
// not look at every collider again, and a collider is rebuilt only when its shape, scale or layer
// changed, once however many queries follow.
TEST_F(QueryTest, QueriesResyncOnlyWhatChangedAndOnlyOnce) {
    build([&](eng::Scene& s) {
        ground(s);
        for (int i = 0; i < 40; ++i) place(s, "Crate", {2.0f * i, 5}).addComponent<eng::BoxCollider2D>();
        place(s, "Flame", {0, 9}).addComponent<eng::BoxCollider2D>();
        box(s, "Ball", {3, 1});
    });
    run(0.5f);
    const long builds = world().shapeBuilds(), syncs = world().fullSyncs();
    for (int i = 0; i < 100; ++i) world().rayCast({0.5f, 20}, {0, -1});
    EXPECT_EQ(world().fullSyncs(), syncs);
    EXPECT_EQ(world().shapeBuilds(), builds);

    // Moving a static collider places its body; nothing is rebuilt.
    object("Crate").transform().setPosition({-3, 5, 0});
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(world().overlapPoint({-3, 5}));
    EXPECT_EQ(world().fullSyncs(), syncs + 1);
    EXPECT_EQ(world().shapeBuilds(), builds);

    // A new scale rebuilds that one collider once.
    object("Flame").transform().setLocalScale({1.2f, 0.9f, 1});
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(world().overlapPoint({0.55f, 9}));
    EXPECT_EQ(world().shapeBuilds(), builds + 1);

    // Steps with a body rolling and nothing else changing: at most one look a step, no rebuilds.
    const long before = world().fullSyncs();
    run(1.0f);
    EXPECT_LE(world().fullSyncs() - before, 50);
    EXPECT_EQ(world().shapeBuilds(), builds + 1);
}

}  // namespace

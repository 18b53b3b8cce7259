/*
 * Feeds colliders awkward outlines, scales and parents, and checks both what they report and how
 * they behave in the world. The first two tests loop over tables and build a scene for each case,
 * then let a body fall: landing shows that a usable shape exists, falling on shows that none does.
 * The last test hangs a sensor under a moving body and follows its events and bounds.
 */
#include "physics_fixture.h"

namespace {

class ShapeTest : public PhysicsTest {};

// Corners run counter-clockwise from (r, 0), and the first is not repeated at the end: n = 5 steps
// by 72 degrees and stops at 288.
std::vector<eng::Vec2> ring(int n, float r) {
    std::vector<eng::Vec2> p;
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST_F(ShapeTest, OutlinesBox2DWouldAbortOnAreSplitOrRefused) {
    const float nan = std::nanf("");
    // An accepted outline need not be usable as it stands. Twelve corners exceed the eight Box2D
    // allows in one polygon, and the L is not convex, so both have to be split.
    struct Case {
        const char* what;
        std::vector<eng::Vec2> points;
        bool accepted;
    } cases[] = {
        {"square", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, true},
        {"clockwise with a straight-through corner",
         {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0.5f, -0.5f}, {-0.5f, -0.5f}},
         true},
        {"twelve corners", ring(12, 0.5f), true},
        {"L shape", {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}}, true},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true},
        {"uneven bow tie", {{0, 0}, {3, 1}, {3, 0}, {0, 2}}, true},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
        {"two points", {{0, 0}, {1, 1}}, false},
        {"repeated point", {{0, 0}, {0, 0}, {0, 0}, {1, 1}}, false},
        {"not a number", {{0, 0}, {nan, 0}, {1, 1}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        eng::PolygonCollider2D* poly = nullptr;
        bool ok = false;
        build([&](eng::Scene& s) {
            ground(s);
            eng::GameObject& go = place(s, "Piece", {0, 3});
            poly = &go.addComponent<eng::PolygonCollider2D>();
            // The points are set before the body is added, so a refused outline leaves a body with
            // no shape.
            ok = poly->setPoints(k.points);
            go.addComponent<eng::Rigidbody2D>();
        });
        EXPECT_EQ(ok, k.accepted);
        // A bow tie is the middle case: it is accepted and lands, yet problem() still has
        // something to say. Refused outlines leave a message too, and the other accepted ones
        // leave none.
        EXPECT_EQ(poly->problem().empty(),
                  k.accepted && std::string(k.what).find("bow tie") == std::string::npos);
        // Two seconds of free fall is over 19 m, so a body without a shape is far below -5 by
        // then.
        run(2.0f);
        float y = object("Piece").transform().position().y;
        if (k.accepted) {
            // The L and the bow ties have their origin at a lower corner, so once landed their y
            // can be close to 0 instead of 0.5.
            EXPECT_GT(y, -0.1f) << "a kept outline lands on the ground";
            EXPECT_LT(y, 1.0f);
            // The L is excused because the middle of its bounds, (0.5, 0.5) in its own points,
            // lies in the notch outside the outline.
            EXPECT_TRUE(world().overlapPoint(poly->bounds().center() + eng::Vec2{0.01f, 0.01f}) == poly ||
                        std::string(k.what) == "L shape");
        } else {
            EXPECT_LT(y, -5.0f) << "no shape: the body falls through";
            EXPECT_TRUE(poly->bounds().empty);
        }
    }
}

// Box2D's release build does not check its shapes: a polygon it cannot use becomes a 2 x 2 box and a
// zero circle a point, with nothing said. So the world must hold back what a degenerate scale makes
// (a scale tween from 0, a squashed axis) and build the shapes again when the scale is usable.
TEST_F(ShapeTest, DegenerateScalesNeverReachBox2D) {
    struct Case {
        eng::Vec3 scale;
        bool areaShapes;  // the box and the polygon have an area at this scale
    };
    // A mirrored axis keeps its area, so -1 counts as usable. At 1e-4 the sides are not zero, but
    // they are too small to make a shape.
    const Case cases[] = {
        {{0, 0, 1}, false}, {{1, 0, 1}, false}, {{1e-4f, 1e-4f, 1}, false},
        {{-1, 1, 1}, true}, {{1, 1, 1}, true},
    };
    // The static object's circle is offset by 3 units, out of reach of this point, so a hit here
    // comes from the box or the polygon.
    const eng::Vec2 staticAt{5, 2};
    auto isOdd = [](eng::Collider* c) { return c && c->gameObject().name() == "Odd"; };
    for (const Case& k : cases) {
        // Folds both axes into one label that differs for each case: (1, 0) gives 10, (-1, 1)
        // gives -9 and (1, 1) gives 11.
        SCOPED_TRACE(k.scale.x * 10 + k.scale.y);
        eng::GameObject* moving = nullptr;
        build([&](eng::Scene& s) {
            ground(s);
            // The same four colliders are tried without a body and with one. Both objects are
            // called Odd, so the moving one is kept by pointer.
            for (bool dynamic : {false, true}) {
                eng::GameObject& go = place(s, "Odd", dynamic ? eng::Vec2{0, 2} : staticAt);
                go.transform().setLocalScale(k.scale);
                go.addComponent<eng::BoxCollider2D>();
                go.addComponent<eng::CircleCollider2D>(0.5f).setOffset({3, 0});
                go.addComponent<eng::PolygonCollider2D>(ring(5, 0.5f));
                // The first two points are 0.001 apart, less than Box2D's linear slop of 0.005, so
                // this line holds a segment that is too short even at full scale.
                go.addComponent<eng::EdgeCollider2D>(std::vector<eng::Vec2>{{0, 0}, {0.001f, 0}, {1, 1}});
                if (dynamic) {
                    go.addComponent<eng::Rigidbody2D>();
                    moving = &go;
                }
            }
            // Two equal points give an edge without length, whatever the scale.
            place(s, "Dot", {0, 0}).addComponent<eng::EdgeCollider2D>(std::vector<eng::Vec2>{{0, 0}, {0, 0}});
            place(s, "Zero", {-3, 4}).addComponent<eng::BoxCollider2D>(eng::Vec2{0, 0}).setTrigger(true);
        });
        run(0.5f);
        EXPECT_EQ(isOdd(world().overlapPoint(staticAt)), k.areaShapes) << "the box at its object";
        EXPECT_EQ(world().overlapPoint({-3, 4}), nullptr) << "a zero box has no shape";
        const eng::Vec3 p = moving->transform().position();
        // A mass or inertia worked out from a shape with no area could turn the position into NaN,
        // which would show here.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // Growing back to full size rebuilds the shapes: the static one is hit, the moving one lands.
        for (auto& o : scene().objects()) {
            // Only the transform changes and no collider is touched, so the world has to notice
            // the new scale itself.
            if (o->name() == "Odd") o->transform().setLocalScale({1, 1, 1});
        }
        // After 0.5 s of free fall from y = 2 the body is near 0.77, still above its rest height
        // of 0.5, so the regrown box appears clear of the ground.
        run(0.5f);
        EXPECT_TRUE(isOdd(world().overlapPoint(staticAt)));
        EXPECT_NEAR(moving->transform().position().y, 0.5f, 0.1f) << "rests on its box and circle";
    }
}

TEST_F(ShapeTest, ChildCollidersMoveWithTheirBodyAndSkipEachOther) {
    ContactLog* log = nullptr;
    build([&](eng::Scene& s) {
        ground(s);
        eng::Rigidbody2D& truck = box(s, "Truck", {0, 1}, {2, 0.5f});
        eng::GameObject& sensor = s.createObject("ColliderForinteract", &truck.gameObject());
        sensor.transform().setLocalPosition({1.5f, 0.5f, 0});
        sensor.addComponent<eng::BoxCollider2D>(eng::Vec2{0.5f, 0.5f}).setTrigger(true);
        // The log sits on the truck and not on the sensor's own object, so it counts only what is
        // passed on to the body's object.
        log = &truck.gameObject().addComponent<ContactLog>();
        // It has no body, so it hangs at y = 5 until the test moves it.
        place(s, "Pickup", {1.5f, 5}).addComponent<eng::CircleCollider2D>(0.3f).setTrigger(true);
    });
    run(1.0f);
    EXPECT_EQ(log->enters, 0) << "the body's own colliders never pair";
    eng::Collider* sensor = object("ColliderForinteract").getComponent<eng::Collider>();
    // The sensor's object has no body of its own, so the collider belongs to the one on its
    // parent.
    EXPECT_EQ(sensor->attachedRigidbody(), object("Truck").getComponent<eng::Rigidbody2D>());
    // The truck has settled with its centre near 0.25, which puts the sensor around y = 0.75,
    // within reach of the circle. Both colliders are triggers, and the pair must still report.
    object("Pickup").transform().setPosition({1.5f, 0.9f, 0});
    run(0.1f);
    EXPECT_EQ(log->enters, 1) << "the sensor's events reach the script on the body's object";
    // The sensor rides on the body: move the body, the sensor's bounds follow.
    object("Truck").transform().setPosition({20, 1, 0});
    run(0.1f);
    // The truck's new x of 20 plus the local offset of 1.5.
    EXPECT_NEAR(sensor->bounds().center().x, 21.5f, 0.05f);
    EXPECT_EQ(log->exits, 1);
}

}  // namespace

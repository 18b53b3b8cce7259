/*
 * Counts the enter, exit and collision callbacks that colliders send as pairs start and stop
 * touching. ContactLog components gather the counts, and each test runs to a known moment and
 * compares them, so the timing of the runs matters as much as the totals. The cases cover motion
 * through a zone, overlap from the start, removal in several ways, scene changes made inside a
 * callback and switching between solid and trigger.
 */
#include "physics_fixture.h"

namespace {

class TriggerTest : public PhysicsTest {};

// The ways to move a collider by its transform: on a kinematic body, on a dynamic body without
// gravity, or with no body at all.
enum class Mover { Kinematic, DynamicNoGravity, PlainCollider };

TEST_F(TriggerTest, ObjectMovedThroughAStaticTriggerEntersOnceAndExitsOnce) {
    for (Mover kind : {Mover::Kinematic, Mover::DynamicNoGravity, Mover::PlainCollider}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ContactLog* zoneLog = nullptr;
        ContactLog* moverLog = nullptr;
        build([&](eng::Scene& s) {
            eng::GameObject& zone = place(s, "Zone", {0, 0});
            zone.addComponent<eng::BoxCollider2D>(eng::Vec2{2, 2}).setTrigger(true);
            zoneLog = &zone.addComponent<ContactLog>();
            eng::GameObject& m = place(s, "Mover", {-6, 0});
            m.addComponent<eng::BoxCollider2D>();
            // Box2D makes no contact between two static bodies, so a collider without a body
            // meeting a zone without one needs help from the engine to be reported.
            if (kind != Mover::PlainCollider) {
                auto& rb = m.addComponent<eng::Rigidbody2D>();
                if (kind == Mover::Kinematic) rb.setKinematic(true);
                rb.setGravityScale(0.0f);
            }
            moverLog = &m.addComponent<ContactLog>();
            // Moves 6 m/s to the right, through the zone and out, as a tween would.
            m.addComponent<EveryFrame>().fn = [&m] {
                eng::Vec3 p = m.transform().position();
                // The mover stops at x = 6, well outside the zone, so no second entry can follow.
                if (p.x < 6.0f) m.transform().setPosition({p.x + 0.1f, p.y, 0.0f});
            };
        });
        // The mover reaches x = -3 here. Its half width of 0.5 and the zone's edge at -1 put first
        // touch at x = -1.5, about 0.75 s in.
        run(0.5f);
        EXPECT_EQ(zoneLog->enters, 0);
        run(0.5f);  // x about 0: inside
        EXPECT_EQ(zoneLog->enters, 1);
        EXPECT_EQ(moverLog->enters, 1);
        EXPECT_EQ(zoneLog->exits, 0);
        // It leaves at x = 1.5, about 1.25 s in. The rest of the run would reveal repeated events.
        run(1.5f);
        EXPECT_EQ(zoneLog->enters, 1);
        EXPECT_EQ(zoneLog->exits, 1);
        EXPECT_EQ(moverLog->exits, 1);
        // Stops the test before others[0] would read an empty list.
        ASSERT_FALSE(zoneLog->others.empty());
        EXPECT_EQ(zoneLog->others[0], "Mover");
    }
}

TEST_F(TriggerTest, StaticTriggerAndStaticColliderOverlappingFromTheStartEnterOnce) {
    ContactLog* outline = nullptr;
    ContactLog* part = nullptr;
    build([&](eng::Scene& s) {
        eng::GameObject& o = place(s, "Outline", {1, 1});
        o.addComponent<eng::BoxCollider2D>().setTrigger(true);
        outline = &o.addComponent<ContactLog>();
        eng::GameObject& p = place(s, "Part", {1.3f, 1});
        p.addComponent<eng::CircleCollider2D>(0.5f);
        part = &p.addComponent<ContactLog>();
    });
    // Neither object ever moves, so the overlap must be found from where they start. The long run
    // shows that a pair at rest is not reported again.
    run(2.0f);
    EXPECT_EQ(outline->enters, 1);
    EXPECT_EQ(part->enters, 1);
    EXPECT_EQ(outline->exits, 0);
    // A pair with a trigger in it counts as an enter and not as a collision.
    EXPECT_EQ(outline->collisions, 0);
}

TEST_F(TriggerTest, LeavingAPairByDisableOrDeactivateSendsExitsButDestroyDoesNot) {
    // A destroyed visitor drops out of the pair without an exit, so a script that keeps count by
    // enters and exits hears nothing when that happens.
    enum class How { DisableCollider, Deactivate, Destroy };
    struct Case {
        How how;
        int zoneExits;
    } cases[] = {{How::DisableCollider, 1}, {How::Deactivate, 1}, {How::Destroy, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.how));
        ContactLog* zone = nullptr;
        build([&](eng::Scene& s) {
            eng::GameObject& z = place(s, "Zone", {0, 0});
            z.addComponent<eng::BoxCollider2D>(eng::Vec2{3, 3}).setTrigger(true);
            zone = &z.addComponent<ContactLog>();
            place(s, "Visitor", {0.5f, 0}).addComponent<eng::BoxCollider2D>();
        });
        run(0.2f);
        // The exits below mean something only if the pair existed first.
        ASSERT_EQ(zone->enters, 1);
        eng::GameObject& v = object("Visitor");
        if (k.how == How::DisableCollider) v.getComponent<eng::Collider>()->setEnabled(false);
        if (k.how == How::Deactivate) v.setActive(false);
        if (k.how == How::Destroy) v.destroy();
        run(0.2f);
        EXPECT_EQ(zone->exits, k.zoneExits);
        EXPECT_EQ(zone->enters, 1);
        if (k.how == How::DisableCollider) {
            // Only this case comes back to v after the run, because its object still exists.
            v.getComponent<eng::Collider>()->setEnabled(true);
            run(0.2f);
            EXPECT_EQ(zone->enters, 2) << "re-enabled inside the zone enters again";
        }
    }
}

TEST_F(TriggerTest, CallbacksMayDestroyCreateAndSwitchAnythingMidStep) {
    ContactLog* zone = nullptr;
    int spawned = 0;
    build([&](eng::Scene& s) {
        ground(s);
        eng::GameObject& z = place(s, "Bin", {0, 1});
        z.addComponent<eng::BoxCollider2D>(eng::Vec2{30, 2}).setTrigger(true);
        zone = &z.addComponent<ContactLog>();
        // Runs in the middle of a step. It still reads components from the object after destroy(),
        // so removal must wait until the callbacks are done.
        zone->onEnter = [&s, &spawned, &z](eng::Collider& other) {
            eng::GameObject& go = other.gameObject();
            go.destroy();
            if (auto* rb = go.getComponent<eng::Rigidbody2D>()) rb->setKinematic(true);
            // Each spawned circle falls into the bin and calls this again. The limit of five ends
            // the chain, while spawned goes on counting every entry.
            if (spawned++ < 5) {
                eng::GameObject& n = s.createObject("Spawn");
                n.transform().setPosition({0, 6, 0});
                n.addComponent<eng::CircleCollider2D>(0.3f);
                n.addComponent<eng::Rigidbody2D>();
            }
            // On odd counts the bin is switched off and on again within one callback, on even
            // counts it just stays on.
            z.getComponent<eng::Collider>()->setEnabled(spawned % 2 == 0);
            z.getComponent<eng::Collider>()->setEnabled(true);
        };
        // The crates stand at x = -10 to 8, all over the 30 wide bin and at one height, so they
        // arrive together and many callbacks fall in the same step.
        for (int i = 0; i < 10; ++i)
            box(s, "Crate", {-10.0f + 2.0f * static_cast<float>(i), 4.0f}, {0.8f, 0.8f});
    });
    run(4.0f);
    // A lower bound, since the spawned circles enter as well as the ten crates.
    EXPECT_GE(zone->enters, 10);
    EXPECT_EQ(scene().find("Crate"), nullptr);
    EXPECT_EQ(scene().find("Spawn"), nullptr);
}

TEST_F(TriggerTest, SolidContactsReportOneCollisionPerPairEvenAcrossChainSegments) {
    ContactLog* ball = nullptr;
    build([&](eng::Scene& s) {
        eng::GameObject& g = place(s, "Ground", {0, 0});
        std::vector<eng::Vec2> pts;
        // Makes 41 points from x = -5 to 5, which is 40 segments of 0.25.
        for (int i = -20; i <= 20; ++i) pts.push_back({static_cast<float>(i) * 0.25f, 0.0f});
        g.addComponent<eng::EdgeCollider2D>(pts);
        // A box in spite of its name. Being 1 wide, it lies over about four segments at once and
        // slides onto others, yet both colliders still form one pair.
        eng::Rigidbody2D& rb = box(s, "Ball", {0, 1}, {1.0f, 1.0f});
        rb.setVelocity({1.0f, 0.0f});
        ball = &rb.gameObject().addComponent<ContactLog>();
    });
    run(2.0f);
    EXPECT_EQ(ball->collisions, 1);
    EXPECT_EQ(ball->enters, 0);
}

// A touching pair that a trigger switch ends must be forgotten, or the next touch goes unreported.
TEST_F(TriggerTest, ASolidTurnedTriggerAndBackCollidesAgain) {
    ContactLog* crate = nullptr;
    build([&](eng::Scene& s) {
        ground(s);
        crate = &box(s, "Crate", {0, 0.5f}).gameObject().addComponent<ContactLog>();
    });
    run(0.5f);
    ASSERT_EQ(crate->collisions, 1);
    auto* collider = object("Crate").getComponent<eng::Collider>();
    collider->setTrigger(true);
    // Has to stay short: as a trigger the crate sinks through the ground, but only about 1 cm in
    // 0.05 s, so it is still touching when it turns solid again.
    run(0.05f);
    EXPECT_EQ(crate->enters, 1);
    collider->setTrigger(false);
    run(0.5f);
    EXPECT_EQ(crate->collisions, 2);
}

}  // namespace

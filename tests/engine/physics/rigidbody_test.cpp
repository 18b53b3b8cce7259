/*
 * Drives 2D bodies through the calls game code uses and checks the motion that comes out. A test
 * fills a scene inside build, keeps the body pointers it needs, lets simulated time pass with run,
 * then reads the pose or velocity back. Several tests alter a live body between two runs, so they
 * also cover changes that reach a body already being simulated.
 */
#include "physics_fixture.h"

namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, VelocityGravityAndDegreesAsScriptsWriteThem) {
    eng::Rigidbody2D* rb = nullptr;
    eng::Rigidbody2D* floaty = nullptr;
    build([&](eng::Scene& s) {
        rb = &box(s, "Spinner", {0, 0});
        rb->setGravityScale(0.0f);
        // With damping at zero the spin holds at 90, so one second gives a quarter turn, while the
        // 2 m/s drift ends at x = 2.
        rb->setAngularDamping(0.0f);
        rb->setAngularVelocity(90.0f);
        rb->setVelocity({2, 0});
        floaty = &box(s, "Faller", {10, 0});
    });
    run(1.0f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 0.01f);
    // One 1/60 s frame at 90 degrees a second is 1.5 degrees, so the tolerance of 2 forgives a
    // frame more or less.
    EXPECT_NEAR(object("Spinner").transform().rotation(), 90.0f, 2.0f);
    EXPECT_NEAR(object("Spinner").transform().position().x, 2.0f, 0.05f);
    // Free fall from rest for about 1 s: v = g t.
    EXPECT_NEAR(floaty->velocity().y, -9.81f, 0.3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxesAndNoneFreesThemAllAtOnce) {
    eng::Rigidbody2D* rb = nullptr;
    build([&](eng::Scene& s) {
        rb = &box(s, "Obstacle", {0, 5});
        // The freeze comes first, so the velocities set after it must not move or turn the box,
        // and gravity must not either.
        rb->setConstraints(eng::RigidbodyConstraints2D::FreezeAll);
        rb->setVelocity({3, 0});
        rb->setAngularVelocity(45.0f);
    });
    run(1.0f);
    eng::Vec3 p = object("Obstacle").transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(object("Obstacle").transform().rotation(), 0.0f, 1e-3f);
    // This replaces FreezeAll instead of adding to it: x must pass 2.5 at 3 m/s, while y holds at
    // 5 under gravity.
    rb->setConstraints(eng::RigidbodyConstraints2D::FreezePositionY);
    rb->setVelocity({3, 0});
    run(1.0f);
    EXPECT_NEAR(object("Obstacle").transform().position().y, 5.0f, 1e-4f);
    EXPECT_GT(object("Obstacle").transform().position().x, 2.5f);
    rb->setConstraints(eng::RigidbodyConstraints2D::None);
    rb->setAngularVelocity(45.0f);
    // Half a second of free fall is about 1.2 m, from 5 to 3.8, and 45 degrees a second gives some
    // 22 degrees.
    run(0.5f);
    EXPECT_LT(object("Obstacle").transform().position().y, 4.0f);
    EXPECT_GT(std::fabs(object("Obstacle").transform().rotation()), 10.0f);
}

TEST_F(RigidbodyTest, CentreOfMassMassAndTorque) {
    eng::Rigidbody2D* rb = nullptr;
    build([&](eng::Scene& s) {
        rb = &box(s, "Car", {0, 0}, {2, 1});
        rb->setGravityScale(0.0f);
        rb->setMass(3.0f);
        rb->setCenterOfMass({0.5f, -0.25f});
    });
    run(0.02f);
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-6f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->centerOfMass().y, -0.25f, 1e-5f);
    rb->addTorque(10.0f);
    run(1.0f / 60.0f * 2);
    EXPECT_GT(rb->angularVelocity(), 0.0f) << "positive torque turns counter-clockwise";
    // Drops the value set by hand, and the centre goes back to that of the box, which sits on the
    // object's origin.
    rb->resetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TransformsMovedByScriptsReachTheBody) {
    eng::Rigidbody2D* dyn = nullptr;
    eng::Rigidbody2D* kin = nullptr;
    build([&](eng::Scene& s) {
        ground(s);
        dyn = &box(s, "Part", {0, 0.5f});
        kin = &box(s, "Pusher", {-3, 0.5f});
        kin->setKinematic(true);
        // Starts above Part. After 0.5 s it has fallen about 1.2 m and is still in the air when
        // Part leaves, so it lands on the ground in the pusher's path.
        box(s, "Crate", {0, 3});
    });
    run(0.5f);
    // A drag drops the dynamic part elsewhere: it is teleported, and falls from there.
    object("Part").transform().setPosition({30, 4, 0});
    run(0.1f);
    EXPECT_NEAR(object("Part").transform().position().x, 30.0f, 0.01f);
    EXPECT_LT(object("Part").transform().position().y, 4.0f);
    // A kinematic pusher driven by its transform pushes the crate that landed in its way.
    run(1.0f);
    float crateX = object("Crate").transform().position().x;
    EveryFrame& mover = object("Pusher").addComponent<EveryFrame>();
    eng::GameObject* pusher = &object("Pusher");
    mover.fn = [pusher] {
        eng::Vec3 p = pusher->transform().position();
        // At 60 frames a second this is 3 m/s, so two seconds carry the pusher 6 m, from x = -3
        // through the crate's place.
        pusher->transform().setPosition({p.x + 0.05f, p.y, 0});
    };
    run(2.0f);
    EXPECT_GT(object("Crate").transform().position().x, crateX + 1.0f);
    EXPECT_NEAR(kin->velocity().x, 0.0f, 1e-4f) << "the drive velocity is not left on the body";
    // Switching kinematic off hands it back to gravity.
    mover.fn = nullptr;
    kin->setKinematic(false);
    // Far from the crate, only the ground can stop it. The 4.5 m drop takes just under a second,
    // and a box one unit high rests at 0.5.
    object("Pusher").transform().setPosition({50, 5, 0});
    run(1.5f);
    EXPECT_NEAR(object("Pusher").transform().position().y, 0.5f, 0.05f);
}

}  // namespace

/*
 * Builds a small two-wheeled car and checks how its motorised wheel joints drive it, hold it and
 * cope with a lost wheel. makeCar does the assembly inside the build callback and hands back
 * pointers, which the tests use to change motors and read speeds between runs. Runs of several
 * seconds let the car reach a steady speed before it is judged.
 */
#include "physics_fixture.h"

namespace {

// Pointers to components that belong to the scene. Both joints sit on the car's object, so they
// are kept apart here as back and front.
struct Car {
    eng::Rigidbody2D* body;
    eng::WheelJoint2D* back;
    eng::WheelJoint2D* front;
};

// A 2 x 0.5 body on two wheels of radius 0.4, resting on the ground at y = 0.
Car makeCar(eng::Scene& s, float motorSpeed, float maxTorque) {
    eng::GameObject& car = s.createObject("Car");
    car.transform().setPosition({0.0f, 1.2f, 0.0f});
    car.addComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 0.5f});
    Car c{&car.addComponent<eng::Rigidbody2D>(), nullptr, nullptr};
    c.body->setMass(2.0f);
    eng::WheelJoint2D* joints[2];
    const float xs[2] = {-0.7f, 0.7f};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& w = s.createObject(i == 0 ? "BackWheel" : "FrontWheel");
        // The height equals the wheel's radius, so the wheels start just touching the ground.
        w.transform().setPosition({xs[i], 0.4f, 0.0f});
        w.addComponent<eng::CircleCollider2D>(0.4f).setFriction(1.0f);
        auto& wb = w.addComponent<eng::Rigidbody2D>();
        wb.setMass(0.5f);
        auto& j = car.addComponent<eng::WheelJoint2D>();
        j.setConnectedBody(&wb);
        // Given in the car's own space: 1.2 - 0.8 = 0.4 puts the anchor on the wheel's centre.
        j.setAnchor({xs[i], -0.8f});
        // Speed in degrees a second, then the most torque the motor may use to reach it.
        j.setMotor({motorSpeed, maxTorque});
        joints[i] = &j;
    }
    c.back = joints[0];
    c.front = joints[1];
    return c;
}

class WheelJointTest : public PhysicsTest {};

TEST_F(WheelJointTest, MotorSpeedSignSetsTheDirectionAndCapsTheSpeed) {
    // One turn a second on a 0.4 m wheel: 2.51 m/s at most, whatever the torque allows.
    const float rimSpeed = 2.0f * 3.14159265f * 0.4f;
    // A negative motor speed turns the wheels clockwise and rolls the car towards +x. Multiplying
    // by direction lets both cases share the same positive limits.
    struct Case {
        float motorSpeed;
        float direction;
    } cases[] = {{-360.0f, 1.0f}, {360.0f, -1.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.motorSpeed);
        Car car{};
        build([&](eng::Scene& s) {
            ground(s);
            car = makeCar(s, k.motorSpeed, 50.0f);
        });
        run(6.0f);
        float v6 = car.body->velocity().x * k.direction;
        float x6 = car.body->position().x * k.direction;
        run(2.0f);
        float v8 = car.body->velocity().x * k.direction;
        EXPECT_GT(x6, 5.0f);
        // The cap is about 2.51 m/s, so the car must be past 1.5 after six seconds.
        EXPECT_GT(v6, 0.6f * rimSpeed);
        EXPECT_LT(v8, rimSpeed * 1.02f);
        EXPECT_NEAR(v8, v6, 0.1f) << "the speed should have stopped growing";
        // The car stands on its wheels: the ground holds it and it has not flipped.
        EXPECT_GT(car.body->position().y, 0.6f);
        EXPECT_LT(std::fabs(car.body->rotation()), 20.0f);
        // The wheel turns at the motor's own speed and sign, give or take 18 degrees a second, so
        // it is the motor that limits the car.
        EXPECT_NEAR(car.back->jointSpeed(), k.motorSpeed, 0.05f * std::fabs(k.motorSpeed));
    }
}

TEST_F(WheelJointTest, WeakMotorAndDampingHoldTheSpeedBelowTheWheelLimit) {
    Car car{};
    build([&](eng::Scene& s) {
        ground(s);
        car = makeCar(s, -3600.0f, 2.0f);  // ten turns a second asked for, little torque to get there
        // Drag grows with speed while the motor's push is capped, so the two balance well below
        // what the wheels could do.
        car.body->setLinearDamping(1.0f);
    });
    run(8.0f);
    float v8 = car.body->velocity().x;
    run(2.0f);
    float v10 = car.body->velocity().x;
    EXPECT_GT(v10, 0.5f);
    // Half the rim speed at ten turns a second: 25.1 m/s halved is about 12.6.
    EXPECT_LT(v10, 0.5f * 10.0f * 2.0f * 3.14159265f * 0.4f);
    EXPECT_NEAR(v10, v8, 0.05f);
}

TEST_F(WheelJointTest, MotorChangesReachARunningJointAndAGroundListedEitherWayHoldsTheCar) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        Car car{};
        build([&](eng::Scene& s) {
            eng::GameObject& g = place(s, "Ground", {0, 0});
            // A hill 1 unit high with its foot at x = 0, right under the car, so the front wheel
            // starts on the slope.
            std::vector<eng::Vec2> pts{{-50, 0}, {0, 0}, {20, 1}, {40, 0}, {500, 0}};
            // Turns every segment around without changing the outline. The car must be held
            // whichever way the segments run.
            if (rightToLeft) std::reverse(pts.begin(), pts.end());
            g.addComponent<eng::EdgeCollider2D>(pts);
            // A motor at speed 0 with torque to spare works as a brake, which keeps the car still
            // on the slope.
            car = makeCar(s, 0.0f, 50.0f);
        });
        run(1.0f);
        EXPECT_NEAR(car.body->velocity().x, 0.0f, 0.05f);
        // Set after the joints have been running, so the new values must reach them without a
        // rebuild.
        car.back->setMotor({-720.0f, 50.0f});
        car.front->setMotor({-720.0f, 50.0f});
        run(5.0f);
        EXPECT_GT(car.body->position().x, 5.0f);
        EXPECT_GT(car.body->position().y, 0.6f) << "fell through the ground";
    }
}

TEST_F(WheelJointTest, DestroyedWheelLeavesTheJointWithoutABody) {
    Car car{};
    build([&](eng::Scene& s) {
        ground(s);
        car = makeCar(s, -360.0f, 50.0f);
    });
    run(0.5f);
    // The joint stays on the car and outlives its wheel, so it must let go of the body and report
    // a speed of 0.
    object("FrontWheel").destroy();
    run(0.5f);
    EXPECT_EQ(car.front->connectedBody(), nullptr);
    EXPECT_EQ(car.front->jointSpeed(), 0.0f);
    // Steps on once more with the half-empty joint still in place.
    run(0.5f);
}

// A joint hidden with its car hears of its wheel's end too, so showing the car again finds no wheel.
TEST_F(WheelJointTest, WheelDestroyedWhileTheCarIsHiddenIsForgotten) {
    Car car{};
    build([&](eng::Scene& s) {
        ground(s);
        car = makeCar(s, -360.0f, 50.0f);
    });
    run(0.5f);
    // The order matters: the joint is already inactive when its wheel goes.
    object("Car").setActive(false);
    object("FrontWheel").destroy();
    // Gives the destruction time to take effect before the joint is asked.
    run(0.1f);
    EXPECT_EQ(car.front->connectedBody(), nullptr);
    object("Car").setActive(true);
    run(0.5f);
    EXPECT_EQ(car.front->jointSpeed(), 0.0f);
    // The back wheel is driven again, so showing the car restores the joint that still has its
    // wheel.
    EXPECT_NE(car.back->jointSpeed(), 0.0f);
}

}  // namespace

// The car and its pedals: the pedal machine, the motor rules, the needle, the zoom and the engine pitch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/fx/fx_system.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_manager.h"
#include "game/core/scroll_back_ground.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"

namespace {

constexpr float kDt = 1.0f / 50.0f;  // one physics step a frame

// A car on flat ground (or, with `ground` false, in the air), its pedals and one scrolling background.
class CarTest : public ::testing::Test {
  protected:
    // Must be called first in each test: car, pedals, scroll and needle are null until the scene
    // has been built.
    void build(bool ground = true) {
        // GameManager is shared by the whole process, so flags left by another test are cleared
        // before the scene reads them.
        GameManager::resetForTests();
        eng::BuildTable t;
        // The builder runs when the scene is loaded, not here. It captures the fixture to hand out
        // pointers to objects that the scene owns.
        t.add(0, "car", [this, ground](eng::Scene& s) {
            eng::GameObject& cam = s.createObject("Main Camera");
            cam.setTag("MainCamera");
            cam.addComponent<eng::Camera>().setOrthographicSize(7.0f);
            if (ground)
                s.createObject("Ground").addComponent<eng::EdgeCollider2D>(
                    std::vector<eng::Vec2>{{-500, 0}, {500, 0}});
            eng::GameObject& body = s.createObject("Car");
            body.transform().setPosition({0, ground ? 1.3f : 200.0f, 0});
            body.addComponent<eng::Rigidbody2D>().setMass(30.0f);
            body.addComponent<eng::BoxCollider2D>(eng::Vec2{4.0f, 1.2f});
            body.addComponent<eng::AudioSource>();
            car = &body.addComponent<CarController>();
            car->isMobile = true;
            eng::WheelJoint2D* joints[2];
            for (int i = 0; i < 2; ++i) {
                eng::GameObject& w = s.createObject(i ? "Front" : "Rear");
                w.setLayer(2);
                // Each wheel hangs 0.7 below the body, matching the joint's anchor. On the ground
                // its centre is at 0.6 with a radius of 0.6, so it starts just touching y = 0; in
                // the air 200 - 199.3 gives the same 0.7.
                w.transform().setPosition({i ? 1.2f : -1.2f, ground ? 0.6f : 199.3f, 0});
                w.addComponent<eng::Rigidbody2D>().setMass(3.0f);
                w.addComponent<eng::CircleCollider2D>(0.6f);
                // Both joints sit on the body, with the wheel as the connected body. The rear one
                // becomes motorWheel and the front one motorWheel1.
                auto& j = body.addComponent<eng::WheelJoint2D>();
                j.setConnectedBody(w.getComponent<eng::Rigidbody2D>());
                j.setAnchor({i ? 1.2f : -1.2f, -0.7f});
                j.setMotor({0.0f, 900.0f});
                joints[i] = &j;
            }
            car->motorWheel = joints[0];
            car->motorWheel1 = joints[1];
            eng::GameObject& bg = s.createObject("Hills");
            scroll = &bg.addComponent<ScrollBackGround>();
            scroll->mover = true;
            eng::GameObject& ui = s.createObject("Pedals");
            pedals = &ui.addComponent<CarInput>();
            pedals->carController = car;
            pedals->scroll = {scroll};
            needle = &s.createObject("needle");
            pedals->needle = needle;
        });
        engine = std::make_unique<eng::Engine>(std::move(t));
        engine->addSystem<eng::Input>();
        engine->addSystem<eng::PhysicsWorld>();
        engine->addSystem<eng::TweenSystem>();
        engine->addSystem<eng::FxSystem>();
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
        frames(1);
    }
    // The engine goes first, taking the scene and its objects with it, so none of them is left to
    // use GameManager after the reset.
    void TearDown() override {
        engine.reset();
        GameManager::resetForTests();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kDt);
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 0.2 / 0.02 could land
    // just under 10 and be cut to 9 frames.
    void run(float seconds) { frames(static_cast<int>(seconds / kDt + 0.5f)); }
    float motor() const { return car->motorBack.motorSpeed; }

    std::unique_ptr<eng::Engine> engine;
    CarController* car = nullptr;
    CarInput* pedals = nullptr;
    ScrollBackGround* scroll = nullptr;
    eng::GameObject* needle = nullptr;
};

// Calls the pedals directly in each of the four states of forGasUp and forBrakeDown, without
// running a frame, so that only the pedal's own effect is seen.
TEST_F(CarTest, PedalMachineFromEachState) {
    enum Press { G, B };
    struct Case {
        bool gasUp, brakeDown;
        Press press;
        float input;    // the car's drive input afterwards
        bool pressing;  // the needle may rise / the zoom counts a pedal
        int scrolling;  // +1 forwards, -1 backwards, 0 unchanged
        bool gasUpAfter, brakeDownAfter;
    };
    // Gas always gives input 1. With forGasUp false it also scrolls, counts as pressing and clears
    // both flags; with it true it clears forGasUp alone. Brake looks at forBrakeDown: false gives
    // input 0 and scrolls backwards, true gives -1. It leaves both flags true, so a first brake
    // press stops the drive and a second one reverses.
    const Case cases[] = {
        {false, false, G, 1, true, +1, false, false}, {false, false, B, 0, true, -1, true, true},
        {true, true, G, 1, false, 0, false, true},    {true, true, B, -1, false, 0, true, true},
        {false, true, G, 1, true, +1, false, false},  {false, true, B, -1, false, 0, true, true},
        {true, false, G, 1, false, 0, false, false},  {true, false, B, 0, true, -1, true, true},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state (" << c.gasUp << ", " << c.brakeDown << ") press "
                                        << (c.press == G ? "gas" : "brake"));
        GameManager& gm = GameManager::Instance();
        gm.forGasUp = c.gasUp;
        gm.forBrakeDown = c.brakeDown;
        // 0.5 is none of the expected inputs 1, 0 and -1, so a pedal that wrote nothing would
        // fail.
        car->HoriTemp = 0.5f;
        // Starts as the opposite of the expected value, so the pedal has to write it in every row.
        pedals->ispressing = !c.pressing;
        scroll->mover = true;
        scroll->scrollSpeed = 0.0f;
        c.press == G ? pedals->Gas() : pedals->Brake();
        EXPECT_EQ(car->HoriTemp, c.input);
        EXPECT_EQ(pedals->ispressing, c.pressing);
        EXPECT_EQ(gm.forGasUp, c.gasUpAfter);
        EXPECT_EQ(gm.forBrakeDown, c.brakeDownAfter);
        // The values set above, mover true and speed 0, are what an untouched background looks
        // like.
        if (c.scrolling == 0) {
            EXPECT_TRUE(scroll->mover);
            EXPECT_EQ(scroll->scrollSpeed, 0.0f);
        } else {
            EXPECT_FALSE(scroll->mover);
            // Multiplying by the direction makes one range serve both ways: -0.07 backwards
            // becomes 0.07 and passes, while a speed with the wrong sign turns negative and fails.
            EXPECT_GE(scroll->scrollSpeed * c.scrolling, 0.06f);
            EXPECT_LE(scroll->scrollSpeed * c.scrolling, 0.08f);
        }
    }
}

TEST_F(CarTest, PedalsDoNothingWhilePaused) {
    build();
    GameManager::Instance().ForPause = true;
    pedals->Gas();
    pedals->Brake();
    EXPECT_EQ(car->HoriTemp, 0.0f);
    // Brake is the press that would show here, since it leaves forGasUp true in every unpaused
    // state.
    EXPECT_FALSE(GameManager::Instance().forGasUp);
    EXPECT_FALSE(pedals->ispressing);
}

TEST_F(CarTest, GasDrivesTheMotorsTowardsMinusPowerOnTheGround) {
    build();
    run(0.2f);  // settle and get the first grounded test
    // The motor rules differ in the air, so the numbers below mean nothing unless the car has
    // landed.
    ASSERT_TRUE(car->isGrounded);
    car->Acceleration();
    float before = motor();
    frames(1);
    // Each frame covers 1.4 * 0.02 = 0.028 of the distance left to -40. From 0, the first frame
    // would give -1.12.
    EXPECT_NEAR(motor(), before + (-40.0f - before) * 1.4f * 0.02f, 1e-3f);
    run(5.0f);
    // Five seconds are 250 frames, and 0.972 to the power of 250 leaves about 0.03 of the original
    // 40, inside the tolerance.
    EXPECT_NEAR(motor(), -40.0f, 0.1f);
    // The joint must receive the computed speed and keep the torque of 900 it was built with.
    EXPECT_FLOAT_EQ(car->motorWheel->motor().motorSpeed, motor());
    EXPECT_FLOAT_EQ(car->motorWheel->motor().maxMotorTorque, 900.0f);
}

TEST_F(CarTest, ReversePastTheLimitDrivesTheMotorsToZero) {
    build();
    run(1.0f);
    car->maxSpeed = -1.0f;  // a car at rest is then "faster backwards than the limit"
    car->motorBack.motorSpeed = 100.0f;
    car->brakeUp();
    frames(1);
    // The way to zero is quicker than the way to full power: 3 * 0.02 = 0.06 of the distance a
    // frame, so 100 becomes 94.
    EXPECT_NEAR(motor(), 100.0f * (1.0f - 3.0f * 0.02f), 1e-3f);
}

TEST_F(CarTest, NoPedalSlowsTheMotorsByAFixedStepToExactlyZero) {
    build();
    run(0.2f);
    car->motorBack.motorSpeed = -1.0f;
    // A fixed 0.3 a frame, not a share of what is left. The last step from -0.1 would overshoot to
    // 0.2, so it has to stop at 0 and stay there.
    const float expected[] = {-0.7f, -0.4f, -0.1f, 0.0f, 0.0f};
    for (float e : expected) {
        frames(1);
        EXPECT_NEAR(motor(), e, 1e-5f);
    }
}

// The gas turns the body even without ground contact, while neither pedal changes the motor speed.
TEST_F(CarTest, InTheAirMotorsHoldButTheTiltStillApplies) {
    build(false);
    run(0.1f);
    ASSERT_FALSE(car->isGrounded);
    car->motorBack.motorSpeed = -20.0f;
    car->Acceleration();
    frames(3);
    EXPECT_FLOAT_EQ(motor(), -20.0f);
    EXPECT_GT(car->gameObject().getComponent<eng::Rigidbody2D>()->angularVelocity(), 0.0f);
    car->brakeUp();
    frames(1);
    // Reversing in the air leaves the motor speed alone as well.
    EXPECT_FLOAT_EQ(motor(), -20.0f);
}

TEST_F(CarTest, AboveTheSpeedLimitTheMotorsAimForZero) {
    build();
    run(0.2f);
    car->maxSpeed = 3.0f;
    car->Acceleration();
    // 6 is twice the limit of 3, so the power drops to 0 although the gas is still on. Setting the
    // car to rest brings it back to 40 without a new press.
    car->gameObject().getComponent<eng::Rigidbody2D>()->setVelocity({6.0f, 0.0f});
    frames(2);
    EXPECT_EQ(car->motorPower, 0.0f);
    car->gameObject().getComponent<eng::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
    frames(2);
    EXPECT_EQ(car->motorPower, 40.0f);
}

TEST_F(CarTest, SignedSpeedTakesItsSignFromTheInput) {
    build();
    run(0.2f);
    auto* rb = car->gameObject().getComponent<eng::Rigidbody2D>();
    // The body moves backwards in both checks; it is the input that turns the sign of speed, so
    // speed cannot be used to tell the direction of travel.
    rb->setVelocity({-3.0f, 0.0f});
    frames(1);
    EXPECT_GT(car->speed, 0.0f);  // rolling backwards with no pedal
    car->brakeUp();
    frames(1);
    EXPECT_LT(car->speed, 0.0f);
}

TEST_F(CarTest, EnginePitchFollowsTheInput) {
    build();
    auto* src = car->gameObject().getComponent<eng::AudioSource>();
    car->Acceleration();
    run(2.0f);
    EXPECT_NEAR(src->pitch(), 2.4f, 0.01f);
    car->brakeUp();
    run(2.0f);
    EXPECT_NEAR(src->pitch(), 1.0f, 0.01f);
    // Raises the pitch again first, so that Brake has to bring it down from about 2.4 instead of
    // finding it at 1 already.
    car->Acceleration();
    run(2.0f);
    car->Brake();
    run(2.0f);
    EXPECT_NEAR(src->pitch(), 1.0f, 0.01f);
}

TEST_F(CarTest, NeedleRisesInSixSecondsStopsAtFullAndFallsBack) {
    build();
    // Gas comes before startMeter because it sets ispressing, without which the needle may not
    // rise.
    pedals->Gas();
    pedals->startMeter();
    run(7.0f);
    EXPECT_LT(pedals->rotation, -110.0f);
    // The needle may pass its stop by one step at most: 30 degrees a second over 0.02 s is 0.6, so
    // the lowest value is about -110.6.
    EXPECT_GE(pedals->rotation, -110.0f - 30.0f * kDt - 1e-3f);
    EXPECT_NEAR(needle->transform().rotation(), pedals->rotation, 1e-3f);
    pedals->ReleaseGasBrake();
    pedals->stopMeter();
    run(3.0f);
    // Three seconds at 30 degrees bring it from -110 to about -20, half of the 180 degrees back to
    // 70.
    EXPECT_NEAR(pedals->rotation, -20.0f, 1.0f);  // 30 degrees a second on the way back
    run(3.5f);
    // After 6.5 s in all the needle has had time to reach home and stop, again at most 0.6 past
    // the mark.
    EXPECT_GT(pedals->rotation, 70.0f);
    EXPECT_LE(pedals->rotation, 70.0f + 30.0f * kDt + 1e-3f);
}

TEST_F(CarTest, BrakeMeterSnapsTheNeedleHomeOnlyWhenNoPedalCounts) {
    build();
    pedals->rotation = -50.0f;
    pedals->ispressing = true;
    // With a pedal counted the call must leave the needle at -50; the second call, with none,
    // moves it home at once without a frame being run.
    pedals->brakeMeter();
    EXPECT_EQ(pedals->rotation, -50.0f);
    pedals->ispressing = false;
    pedals->brakeMeter();
    EXPECT_GT(pedals->rotation, 70.0f);
    EXPECT_LE(pedals->rotation, 70.0f + 30.0f * kDt + 1e-3f);
}

TEST_F(CarTest, ZoomRules) {
    struct Case {
        bool start, cut, pressing;
        float size, after;  // after one frame of kDt
        // Whether TempSize is set after the frame, which keeps the sequence rule from acting
        // again.
        bool latched;
    };
    // The change in one frame at 3 and at 1 units a second: 0.06 and 0.02. A pedal held at size 6
    // therefore gives 6.02, and a release at 7 gives 6.94.
    const float d3 = 3.0f * kDt, d1 = 1.0f * kDt;
    const Case cases[] = {
        {true, true, true, 5.0f, 5.0f, false},          // the opening of a sequence: left alone
        {false, true, false, 5.0f, 5.0f + d3, false},   // sequence: towards 6
        {false, true, false, 6.5f, 6.5f, true},         // sequence above 6: gives up for good
        {false, false, true, 6.0f, 6.0f + d1, false},   // pedal held: towards 6.5
        {false, false, true, 7.0f, 7.0f, false},        // pedal held, already wider: left alone
        {false, false, false, 7.0f, 7.0f - d3, false},  // no pedal: back towards 6
        {false, false, false, 5.0f, 5.0f, false},       // no pedal, narrower: left alone
    };
    build();
    eng::Camera* cam = eng::Camera::main();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << c.cut << c.pressing << " size " << c.size);
        GameManager& gm = GameManager::Instance();
        gm.CutSceneStart = c.start;
        gm.CutScene = c.cut;
        pedals->ispressing = c.pressing;
        // Cleared for each row, because the third one sets it and nothing else here would take it
        // back.
        pedals->TempSize = false;
        cam->setOrthographicSize(c.size);
        frames(1);
        EXPECT_NEAR(cam->orthographicSize(), c.after, 1e-4f);
        EXPECT_EQ(pedals->TempSize, c.latched);
    }
    // Once latched, the sequence rule leaves even small sizes alone.
    GameManager::Instance().CutScene = true;
    pedals->TempSize = true;
    // Without the latch a size of 4 would grow to 4.06 in this frame. CutSceneStart is false from
    // the last row, so it is not what holds the zoom still.
    cam->setOrthographicSize(4.0f);
    frames(1);
    EXPECT_EQ(cam->orthographicSize(), 4.0f);
}

}  // namespace

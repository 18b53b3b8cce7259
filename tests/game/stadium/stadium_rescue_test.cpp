// Scene 17: the stadium fire ends at the nineteenth flame without completing a mission; the phone
// calls the helicopter once however often it is pressed; the arrival above the stadium shows the
// inside and speaks once however long the child holds right; the reload keeps the rescue's choices
// and starts the ambulance with fresh pedals and time running; the ambulance's run ends at vehicle
// selection.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/collider_button.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/follow_ambulance.h"
#include "game/core/follow_heli.h"
#include "game/core/scene_flow.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_collision.h"
#include "game/fire/for_particle.h"
#include "game/fire/on_collision_fire.h"
#include "game/fire/road_obstacle.h"
#include "game/spine/game_fixture.h"
#include "game/stadium/heli_control_fifa.h"

namespace {

// The take-off from its first frame to the controls (3 + 5 + 1.2 + 2.5 + 4 + 2 + 0.55 + 0.4 s).
constexpr float kTakeOffSeconds = 19.0f;

class StadiumRescueTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        gm().forFifa = true;
        gm().CarChoosed = 0;
        gm().vehicleControl = false;
        open(scene::StadiumRescue);
        director = onCamera<FiretruckStart>();
        ASSERT_NE(director, nullptr);
    }
    // The stadium burns out of control (4 s), then the phone comes.
    void toThePhone() {
        director->forFifaMode();
        run(1.9f + 4.0f + 1.9f + 0.1f);
        ASSERT_TRUE(isActive("phone"));
    }
    // The phone, its ring (4 s), the fade and the take-off, up to the child's controls.
    void toTheFlight() {
        toThePhone();
        tap("phone");
        run(4.0f + 1.9f + 0.1f + kTakeOffSeconds);
        ASSERT_TRUE(isActive("heliControls"));
        flight = obj("driveHeli").getComponent<heliControlFifa>();
    }
    // Holds right a little before the stadium's arrival point until the inside is shown.
    void toTheStadium() {
        toTheFlight();
        obj("driveHeli/Heli").transform().setPosition({flight->limits.right - 1.0f, -2.6f, 0});
        flight->OnDown(1);
        run(3.0f);
        ASSERT_TRUE(isActive("InnerStadium"));
    }
    // The water (14.25 s), the fade, the stretcher and the ambulance driving off, to the reload.
    void toTheReload() {
        toTheStadium();
        tap("helibutton");
        run(14.25f + 1.9f + 0.4f + 4.0f + 4.4f + 1.9f);
    }

    FiretruckStart* director = nullptr;
    heliControlFifa* flight = nullptr;
};

TEST_F(StadiumRescueTest, TheNineteenthFlameSetsTheStadiumAlightAndCompletesNoMission) {
    run(8.0f);  // the opening hides the stadium's flames at the station
    EXPECT_FALSE(isActive("stadiumFire"));
    director->OnReachingEnd();
    run(9.0f);
    EXPECT_TRUE(isActive("stadiumFire"));
    auto* jet = obj("WaterJet").getComponent<OnCollisionFire>();
    for (int i = 0; i < 18; ++i) jet->onParticleCollision(obj("Flame_0_" + std::to_string(i)));
    run(2.0f);
    EXPECT_FALSE(isActive("stadium"));
    jet->onParticleCollision(obj("Flame_0_18"));
    EXPECT_FALSE(obj("canon").getComponent<ForParticle>()->enabled());
    EXPECT_FALSE(isActive("WaterJet"));
    run(2.0f);
    EXPECT_TRUE(isActive("stadium"));
    EXPECT_EQ(playedOn("effectSource2", "fireOutofControl"), 1);
    // No floor transition and no finale in this scene.
    EXPECT_EQ(director->localCounter, 0);
    EXPECT_EQ(gm().levelControl, 0);
    EXPECT_EQ(settings().getInt(keys::HouseComplete), 0);
    EXPECT_FALSE(analytics().sent({"Rescue_Mode_Completed"}));
    run(4.0f + 2.0f);
    EXPECT_FALSE(isActive("stadium"));
    EXPECT_TRUE(isActive("phone"));
    EXPECT_TRUE(isActive("Phonehand"));
}

TEST_F(StadiumRescueTest, ThePhonePressedTwiceCallsTheHelicopterOnce) {
    toThePhone();
    tap("phone");
    EXPECT_FALSE(isActive("Phonehand"));
    EXPECT_EQ(playedOn("loopSource4", "phone"), 1);
    run(1.0f);
    tap("phone");
    EXPECT_TRUE(director->phoneWasAnswered());
    // The first call's fade and take-off...
    run(3.0f + 1.9f + 0.2f);
    EXPECT_TRUE(isActive("takeOff"));
    EXPECT_FALSE(isActive("BackImage"));
    // ...and no second fade where the second press would have scheduled one.
    run(1.5f);
    EXPECT_FALSE(isActive("BackImage"));
    EXPECT_EQ(playedOn("loopSource4", "phone"), 1);
}

TEST_F(StadiumRescueTest, TheTakeOffHandsTheFlightToTheChild) {
    toThePhone();
    tap("phone");
    run(4.0f + 1.9f + 0.1f);
    ASSERT_TRUE(isActive("TakingOff"));
    EXPECT_FALSE(isActive("fireTruck"));
    EXPECT_FALSE(isActive("stadiumOutSide"));
    run(kTakeOffSeconds);
    EXPECT_TRUE(isActive("heliControls"));
    EXPECT_FALSE(isActive("TakingOff"));
    EXPECT_FALSE(isActive("previousTrack"));
    EXPECT_TRUE(isActive("HeliTrack"));
    EXPECT_TRUE(isActive("driveHeli/Heli"));
    EXPECT_FALSE(isActive("bgback"));
    eng::GameObject& cam = eng::Camera::main()->gameObject();
    EXPECT_FALSE(cam.getComponent<SmoothFollow2D>()->enabled());
    EXPECT_TRUE(cam.getComponent<followHeli>()->enabled());
    EXPECT_TRUE(exists("Main Camera/takeOff/TakingOff/helicopter/heli/Dino1"));  // the pilot is on board
    EXPECT_GE(playedOn("loopSource", "heliLoop"), 1);
    // The flight is the helicopter missions' model with the stadium's limits.
    auto* f = obj("driveHeli").getComponent<heliControlFifa>();
    EXPECT_EQ(f->limits.right, HeliController::kStadiumLimits.right);
    f->OnDown(2);
    run(3.0f);
    EXPECT_FLOAT_EQ(obj("driveHeli/Heli").transform().position().y, HeliController::kStadiumLimits.up);
}

TEST_F(StadiumRescueTest, HoldingRightAtTheStadiumShowsTheInsideOnceAndSpeaksOnce) {
    toTheFlight();
    obj("driveHeli/Heli").transform().setPosition({flight->limits.right - 1.0f, -2.6f, 0});
    // The child holds the right arrow all along: a finger is down.
    engine().system<eng::Input>()->injectPointer(160.0f, 60.0f, true);
    flight->OnDown(1);
    run(0.5f);
    EXPECT_FALSE(flight->complete);
    EXPECT_EQ(flight->arrivalsStarted(), 1);  // one fade, however many frames right is held
    EXPECT_FALSE(isActive("heliControls"));
    run(3.0f);
    EXPECT_TRUE(flight->complete);
    run(1.5f);
    // Said once by the arrival, however many frames right is held; the finger held from the flight does
    // not hold the inside's own reminder, which may come later.
    EXPECT_EQ(playedOn("effectSource4", "31"), 1);
    run(3.5f);
    EXPECT_EQ(flight->arrivalsStarted(), 1);
    EXPECT_TRUE(isActive("InnerStadium"));
    EXPECT_TRUE(isActive("taphand"));
    EXPECT_FALSE(isActive("driveHeli/Heli"));
    EXPECT_FALSE(isActive("bgBack"));
    EXPECT_EQ(playedOn("loopSource2", "heliLoop"), 2);  // the take-off's, and the hover's once
}

TEST_F(StadiumRescueTest, TheTapDropsWaterOnceThenTheParamedicsCarryTheStretcherAway) {
    toTheStadium();
    tap("helibutton");
    EXPECT_TRUE(isActive("Main Camera/InnerStadium/heli/water"));
    EXPECT_FALSE(isActive("taphand"));
    EXPECT_FALSE(obj("helibutton").getComponent<eng::ColliderButton>()->interactable);
    tap("helibutton");
    EXPECT_EQ(playedOn("loopSource3", "heliWaterSplash"), 1);
    run(14.25f + 1.9f + 0.3f);
    EXPECT_FALSE(isActive("Main Camera/InnerStadium/heli/water"));
    EXPECT_TRUE(isActive("Ambulance"));
    EXPECT_TRUE(isActive("paramadic"));
    EXPECT_FALSE(isActive("girls"));
    EXPECT_FALSE(isActive("goals"));
    run(0.5f + 4.0f);
    EXPECT_EQ(obj("paramadic").transform().parent(), &obj("Ambulance").transform());
    EXPECT_EQ(playedOn("effectSource3", "RescuePeople"), 1);
    EXPECT_EQ(playedOn("effectSource2", "carGoing"), 1);
}

// The child sees the water put the fire out: the flames burning in the stands on both sides go out one
// by one where the helicopter's water falls on them, each while the helicopter is over it, all within
// the water's 14.25 s (one drop fell on the pitch, and the stands burned on until the fade).
TEST_F(StadiumRescueTest, TheWaterReachesTheFlamesInTheStandsOnBothSides) {
    toTheStadium();
    std::vector<eng::GameObject*> flames;
    for (int i = 0; i < 6; ++i) flames.push_back(&obj("StandFlame_" + std::to_string(i)));
    int left = 0, right = 0;
    const float mid = obj("InnerStadium").transform().position().x;
    for (eng::GameObject* f : flames) {
        ASSERT_TRUE(f->activeInHierarchy());
        (f->transform().position().x < mid ? left : right) += 1;
    }
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    tap("helibutton");
    std::vector<bool> out(flames.size(), false);
    const eng::GameObject& drops = obj("Main Camera/InnerStadium/heli/water");
    for (int k = 0; k < static_cast<int>(14.2f / kDt); ++k) {
        frames(1);
        for (size_t i = 0; i < flames.size(); ++i) {
            if (out[i] || flames[i]->activeInHierarchy()) continue;
            out[i] = true;
            EXPECT_LT(std::fabs(drops.transform().position().x - flames[i]->transform().position().x), 1.5f)
                << flames[i]->name() << " went out with no water over it";
        }
    }
    for (size_t i = 0; i < flames.size(); ++i) EXPECT_TRUE(out[i]) << flames[i]->name() << " still burns";
    EXPECT_TRUE(isActive("Main Camera/InnerStadium/heli/water"));  // still the water's time
}

// Every step of the chain speaks: the fire out of control (48), the phone (49), the flight (50); where
// the screen waits for the child (the phone, the arrows, the helicopter over the stadium) its line comes
// again after a few seconds without a press, and only then.
TEST_F(StadiumRescueTest, EveryStepSpeaksAndAWaitingScreenSpeaksAgain) {
    auto voice = [&](int i) { return playedOn("effectSource4", std::to_string(i)); };
    director->forFifaMode();
    run(1.9f + 0.5f);
    EXPECT_EQ(voice(48), 1);
    run(3.5f + 1.9f + 0.2f);
    ASSERT_TRUE(isActive("phone"));
    EXPECT_EQ(voice(49), 1);
    run(3.0f);
    EXPECT_EQ(voice(49), 1);
    run(3.0f);
    EXPECT_EQ(voice(49), 2);
    tap("phone");
    ASSERT_TRUE(runUntilActive("heliControls", 4.0f + 1.9f + 0.2f + kTakeOffSeconds + 1.0f));
    EXPECT_EQ(voice(50), 1);
    run(6.0f);
    EXPECT_EQ(voice(50), 2);
    flight = obj("driveHeli").getComponent<heliControlFifa>();
    obj("driveHeli/Heli").transform().setPosition({flight->limits.right - 1.0f, -2.6f, 0});
    flight->OnDown(1);
    run(3.0f);
    ASSERT_TRUE(isActive("InnerStadium"));
    EXPECT_EQ(voice(31), 1);
    run(6.0f);
    EXPECT_EQ(voice(31), 2);
}

TEST_F(StadiumRescueTest, TheReloadKeepsTheRescueAndStartsTheAmbulanceAfresh) {
    // The truck's arrival braked it: its pedal flags say so when the reload comes.
    gm().forGasUp = true;
    gm().forBrakeDown = true;
    gm().levelControl = 1;
    toTheReload();
    run(0.5f);
    ASSERT_EQ(sceneIndex(), scene::StadiumRescue);
    // Kept.
    EXPECT_TRUE(gm().forFifa);
    EXPECT_TRUE(gm().vehicleControl);
    EXPECT_EQ(gm().CarChoosed, 1);
    EXPECT_EQ(gm().levelControl, 1);
    EXPECT_EQ(settings().getInt(keys::HouseComplete), 0);
    // Reset.
    EXPECT_FALSE(gm().forGasUp);
    EXPECT_FALSE(gm().forBrakeDown);
    EXPECT_FALSE(gm().CutScene);
    EXPECT_FALSE(gm().ForPause);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // The ambulance branch of the scene start.
    EXPECT_TRUE(isActive("ambulance"));
    EXPECT_FALSE(isActive("fireTruck"));
    EXPECT_TRUE(isActive("hospital"));
}

TEST_F(StadiumRescueTest, OpeningDirectlyLeavesNoPauseBehind) {
    // The panel may be opened in the very frame the reload is asked for.
    eng::Time::setTimeScale(0.0f);
    gm().ForPause = true;
    flow::openDirectly(scene::StadiumRescue);
    run(0.1f);
    EXPECT_EQ(sceneIndex(), scene::StadiumRescue);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(gm().ForPause);
}

class AmbulanceRunTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        gm().forFifa = true;
        gm().vehicleControl = true;
        gm().CarChoosed = 1;
        open(scene::StadiumRescue);
        director = onCamera<FiretruckStart>();
    }
    FiretruckStart* director = nullptr;
};

TEST_F(AmbulanceRunTest, StartsWithoutTheOpeningAndDrivesTheAmbulance) {
    EXPECT_TRUE(analytics().sent({"Rescue_Mode_Started"}));
    EXPECT_TRUE(isActive("hospital"));
    EXPECT_TRUE(isActive("hospStart"));
    EXPECT_FALSE(isActive("previousbuilding"));
    EXPECT_FALSE(isActive("RoadWater"));
    EXPECT_FALSE(isActive("Dino1"));
    EXPECT_FALSE(isActive("bell"));
    EXPECT_FALSE(gm().CutScene);
    EXPECT_EQ(playedOn("effectSource4"), 0);  // no voice
    run(1.8f);
    EXPECT_FALSE(isActive("Throttle"));
    run(0.4f);
    EXPECT_TRUE(isActive("Throttle"));
    EXPECT_TRUE(isActive("breaks"));
    // The drive's line and the hand on the gas come with the pedals; the line again to a child who waits.
    EXPECT_EQ(playedOn("effectSource4", "51"), 1);
    EXPECT_TRUE(isActive("raceAssistance"));
    run(6.0f);
    EXPECT_EQ(playedOn("effectSource4", "51"), 2);
    auto* pedals = obj("Canvas").getComponent<CarInput>();
    EXPECT_EQ(pedals->carController, obj("ambulance").getComponent<CarController>());
    const float x0 = obj("ambulance").transform().position().x;
    pedals->Gas();
    run(2.0f);
    const float x1 = obj("ambulance").transform().position().x;
    EXPECT_GT(x1, x0 + 1.0f);
    // The camera holds the ambulance.
    const eng::Vec3 v = eng::Camera::main()->worldToViewportPoint(obj("ambulance").transform().position());
    EXPECT_NEAR(v.x, 0.3f, 0.05f);
    // A crate on the road flies ahead of the ambulance, not of the parked truck.
    auto* crate = obj("road_crate_0").getComponent<RoadObstacle>();
    crate->onTriggerEnter(
        *obj("ambulanceSet/ambulance/ColliderForinteract").getComponent<eng::BoxCollider2D>());
    const float speed = obj("ambulance").getComponent<CarController>()->speed;
    ASSERT_GT(speed, 3.0f);
    EXPECT_NEAR(obj("road_crate_0").getComponent<eng::Rigidbody2D>()->velocity().x, speed / 1.5f, 0.01f);
}

TEST_F(AmbulanceRunTest, TheEndOfTheRoadCelebratesAndLeavesForVehicleSelection) {
    run(5.5f);
    SoundManager::resetVoiceForTests();  // the drive's line, spoken with the pedals, has ended
    auto* sensor = obj("ambulanceSet/ambulance/ColliderForinteract").getComponent<forCollision>();
    sensor->onTriggerEnter(*obj("EndCollider").getComponent<eng::BoxCollider2D>());
    EXPECT_FALSE(isActive("Throttle"));
    EXPECT_FALSE(isActive("breaks"));
    EXPECT_EQ(playedOn("effectSource2", "winLevel"), 1);
    EXPECT_EQ(playedOn("effectSource3", "yay"), 1);
    EXPECT_EQ(playedOn("effectSource4", "52"), 1);
    EXPECT_FALSE(obj("EndCollider").getComponent<eng::BoxCollider2D>()->enabled());
    // The hospital is in view, whole with its sign, on every screen shape (a sliver of it showed at the
    // edge, its sign off screen).
    run(2.0f);
    float x0, y0, x1, y1;
    ASSERT_TRUE(obj("hospital").getComponent<eng::SpriteRenderer>()->worldBounds(x0, y0, x1, y1));
    const eng::Camera& cam = *eng::Camera::main();
    for (eng::Vec2 shape : {eng::Vec2{1920, 1080}, eng::Vec2{2400, 1080}, eng::Vec2{2048, 1536}}) {
        SCOPED_TRACE(shape.x);
        eng::Screen::setSize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        const eng::Vec3 c = cam.transform().position();
        const eng::Vec2 h = cam.worldHalfExtents();
        EXPECT_TRUE(x0 >= c.x - h.x && x1 <= c.x + h.x && y0 >= c.y - h.y && y1 <= c.y + h.y)
            << "hospital x " << x0 << " to " << x1 << ", view x " << c.x - h.x << " to " << c.x + h.x;
    }
    eng::Screen::setSize(1280, 720);
    run(0.9f);
    EXPECT_EQ(sceneIndex(), scene::StadiumRescue);
    ASSERT_TRUE(runUntilScene(scene::Loading, 0.3f));
    EXPECT_EQ(gm().loading, scene::VehicleSelection);
    ASSERT_TRUE(runUntilScene(scene::VehicleSelection, 4.0f));
}

}  // namespace

// Scene 6: the gauge, the flame count and the floors, the cannon's target area, obstacles, forLoad.
#include <cmath>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"
#include "game/fire/fire_layout.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_collision.h"
#include "game/fire/for_particle.h"
#include "game/fire/on_collision_fire.h"
#include "game/fire/road_obstacle.h"
#include "game/fire/to_interact.h"
#include "game/spine/game_fixture.h"

namespace {

class FireMissionTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        gm().home = true;
        open(scene::FireTruckMission);
        director = onCamera<FiretruckStart>();
        ASSERT_NE(director, nullptr);
        jet = obj("WaterJet").getComponent<OnCollisionFire>();
    }
    // The water reaches flame i of a floor.
    void douse(int floor, int i) {
        jet->onParticleCollision(obj("Flame_" + std::to_string(floor) + "_" + std::to_string(i)));
    }
    // Puts the truck where the drive ends, in front of the building.
    void parkAtBuilding() {
        const float dx = 262.0f - obj("fireTruck").transform().position().x;
        const float dy = -3.4f - obj("fireTruck").transform().position().y;
        for (const char* name : {"fireTruck", "WheelRear", "WheelFront"}) {
            eng::Vec3 p = obj(name).transform().position();
            obj(name).transform().setPosition({p.x + dx, p.y + dy, 0});
        }
        frames(1);
    }
    bool areaOn(int floor) {
        return obj("House/Room_" + std::to_string(floor)).getComponent<eng::BoxCollider2D>()->enabled();
    }

    FiretruckStart* director = nullptr;
    OnCollisionFire* jet = nullptr;
};

TEST_F(FireMissionTest, GaugeFillsInEighteenPickUpsAndStops) {
    for (int i = 1; i <= 17; ++i) director->OnPickingWater();
    EXPECT_LT(director->gaugeLevel(), 0.9f);
    director->OnPickingWater();
    EXPECT_GE(director->gaugeLevel(), 0.9f);
    const float full = director->gaugeLevel();
    director->OnPickingWater();
    EXPECT_EQ(director->gaugeLevel(), full);
    run(1.1f);
    EXPECT_NEAR(obj("water").transform().localScale().y, full, 1e-4f);
}

TEST_F(FireMissionTest, TheNineteenthFlameEndsAFloorAndTheEighteenthDoesNot) {
    director->OnReachingEnd();
    run(9.0f);
    ASSERT_TRUE(areaOn(0));
    eng::GameObject wall(active(), "Wall");
    jet->onParticleCollision(wall);  // not a flame
    for (int i = 0; i < 18; ++i) douse(0, i);
    EXPECT_EQ(jet->counter, 18);
    EXPECT_EQ(director->localCounter, 0);
    EXPECT_FALSE(director->floorDone());
    EXPECT_FALSE(isActive("Flame_0_0"));
    EXPECT_TRUE(exists("extinguish"));
    douse(0, 18);
    EXPECT_EQ(jet->counter, 0);
    EXPECT_EQ(director->localCounter, 1);
    EXPECT_TRUE(director->floorDone());
    EXPECT_FALSE(areaOn(0));
    EXPECT_FALSE(isActive("House/Fire_0"));
    director->OnFireExtinguish();  // a second signal for the finished floor
    EXPECT_EQ(director->localCounter, 1);
}

TEST_F(FireMissionTest, FloorsClimbOneAfterAnotherToTheFinaleAndTheWash) {
    director->OnReachingEnd();
    run(9.0f);
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(floor);
        ASSERT_TRUE(areaOn(floor));
        EXPECT_EQ(director->parti->cannon, &obj("House/Room_" + std::to_string(floor)));
        for (int i = 0; i < 19; ++i) douse(floor, i);
        if (floor < 2) {
            obj("handlevel1").setActive(false);  // as the floor's first press hides it
            run(5.0f);                           // the camera climbs; the next area waits for the ladder
            EXPECT_FALSE(areaOn(floor + 1));
            EXPECT_TRUE(director->floorDone());
            EXPECT_FALSE(isActive("handlevel1"));
            run(4.0f);
            EXPECT_FALSE(director->floorDone());
            EXPECT_TRUE(isActive("handlevel1"));  // the hand shows the next floor's fire
        }
    }
    EXPECT_TRUE(director->floorDone());
    run(6.0f);
    EXPECT_EQ(settings().getInt(keys::HouseComplete), 1);
    EXPECT_EQ(gm().levelControl, 1);
    EXPECT_FALSE(gm().home);
    EXPECT_TRUE(analytics().sent({"Rescue_Mode_Completed"}));
    ASSERT_TRUE(runUntilScene(scene::Loading, 6.0f));
    EXPECT_EQ(gm().loading, scene::VehicleWash);
    EXPECT_EQ(settings().getInt(keys::PoliceCarUnlock), 0);
}

// The water gauge stays on screen from the drive to the last floor: it must cover neither the pedals'
// hint hand nor, while they spray, the firefighter on the ladder and the cannon on any floor, nor touch
// the back and settings buttons; it leaves with the finale, which looks at the building.
TEST_F(FireMissionTest, TheWaterGaugeCoversNothingFromTheDriveToTheFinale) {
    auto* renderer = engine().system<eng::Renderer>();
    auto rectOf = [&](const char* name) {
        eng::Rect r{};
        EXPECT_TRUE(renderer->screenRect(obj(name), r)) << name;
        return r;
    };
    auto apart = [](eng::Rect a, eng::Rect b) {
        return a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
    };
    // Driven to the end of the road, so the truck stands where a child leaves it.
    const char* gauge[] = {"WaterGauge", "WaterDrop"};
    run(19.0f);
    ASSERT_TRUE(isActive("raceAssistance"));
    for (const char* part : gauge) EXPECT_TRUE(apart(rectOf(part), rectOf("raceAssistance"))) << part;
    obj("Canvas").getComponent<CarInput>()->Gas();
    ASSERT_TRUE(runUntilActive("handlevel1", 90.0f));
    run(9.0f);
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(floor);
        ASSERT_TRUE(isActive("WaterGauge"));
        for (const char* part : gauge) {
            for (const char* other : {"Dino1", "CannonSprite", "CanonTop", "forBack_5", "settingPanelOpen"})
                EXPECT_TRUE(apart(rectOf(part), rectOf(other))) << part << " over " << other;
        }
        for (int i = 0; i < 19; ++i) douse(floor, i);
        run(9.0f);  // the camera and the ladder climb to the next floor
    }
    EXPECT_FALSE(isActive("WaterGauge"));
}

// The view at the building frames the truck whole on every screen shape, however slowly it came to the
// end of the road (a crawling truck stopped off the view's left edge); the nozzle sits on the ladder's
// top; the gauge waits for the drive; the tap hand comes with the fire it points at.
TEST_F(FireMissionTest, TheBuildingsViewShowsTheWholeTruckAndTheHandOnTheFire) {
    EXPECT_FALSE(isActive("WaterGauge"));  // the opening: the gauge stood on the truck
    ASSERT_TRUE(runUntilActive("Throttle", 20.0f));
    EXPECT_TRUE(isActive("WaterGauge"));
    // A slow arrival: the truck creeps until its sensor meets the end of the road, and stops there.
    const float dx = 254.4f - obj("fireTruck").transform().position().x;
    for (const char* name : {"fireTruck", "WheelRear", "WheelFront"}) {
        eng::Vec3 p = obj(name).transform().position();
        obj(name).transform().setPosition({p.x + dx, -3.4f, 0});
    }
    frames(1);
    ASSERT_TRUE(runUntil([&] { return gm().CutScene; }, 5.0f));
    EXPECT_FALSE(isActive("handlevel1"));  // the pan down the building has not begun
    run(3.0f);
    EXPECT_FALSE(isActive("handlevel1"));
    ASSERT_TRUE(runUntil([&] { return areaOn(0); }, 8.0f));
    run(0.5f);
    EXPECT_TRUE(isActive("handlevel1"));
    const eng::Camera& cam = *eng::Camera::main();
    float minX, minY, maxX, maxY;
    ASSERT_TRUE(
        obj("firetruckbody").getComponent<eng::SpriteRenderer>()->worldBounds(minX, minY, maxX, maxY));
    for (eng::Vec2 shape : {eng::Vec2{1920, 1080}, eng::Vec2{2400, 1080}, eng::Vec2{2048, 1536}}) {
        SCOPED_TRACE(shape.x);
        eng::Screen::setSize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        const eng::Vec2 half = cam.worldHalfExtents();
        const eng::Vec3 c = cam.transform().position();
        EXPECT_GT(minX, c.x - half.x + 0.3f);
        EXPECT_LT(maxX, c.x + half.x);
        EXPECT_GT(minY, c.y - half.y);
    }
    eng::Screen::setSize(1280, 720);
    // The nozzle's pivot ring lies on the ladder's top.
    float tMinX, tMinY, tMaxX, tMaxY;
    ASSERT_TRUE(obj("CanonTop").getComponent<eng::SpriteRenderer>()->worldBounds(tMinX, tMinY, tMaxX, tMaxY));
    const eng::Vec3 ring = obj("CannonSprite").transform().position();
    EXPECT_TRUE(ring.x > tMinX && ring.x < tMaxX && ring.y > tMinY && ring.y < tMaxY);
}

TEST_F(FireMissionTest, ForLoadByMissionCount) {
    struct Case {
        int levelControl;
        bool leaves;
        int policeCar;
    };
    // A count above 2 is a later completion of the second mission (the count outlives a second wash
    // left early): it must lead on to the wash, never leave the child before the burned building.
    for (Case c : {Case{1, true, 0}, Case{2, true, 1}, Case{3, true, 1}, Case{7, true, 1}}) {
        SCOPED_TRACE(c.levelControl);
        settings().setInt(keys::PoliceCarUnlock, 0);
        gm().loading = scene::MainMenu;
        gm().levelControl = c.levelControl;
        director->forLoad();
        EXPECT_EQ(engine().scenes().changePending(), c.leaves);
        EXPECT_EQ(gm().loading, c.leaves ? 16 : 0);
        EXPECT_EQ(settings().getInt(keys::PoliceCarUnlock), c.policeCar);
        if (c.leaves) {
            ASSERT_TRUE(runUntilScene(scene::Loading, 1.0f));
            open(scene::FireTruckMission);
            director = onCamera<FiretruckStart>();
        }
    }
}

TEST_F(FireMissionTest, OnlyAPressThatStartsInTheAreaStartsTheWater) {
    parkAtBuilding();
    director->OnReachingEnd();
    run(9.0f);
    ForParticle* cannon = director->parti;
    eng::ParticleSystem* water = cannon->water;
    eng::Camera* cam = eng::Camera::main();
    auto* input = engine().system<eng::Input>();
    const eng::Vec2 outside = cam->worldToScreen({264.0f, 4.0f});
    const eng::Vec2 inside = cam->worldToScreen({274.0f, -0.25f});
    const int showers = playedOn("loopSource2", "waterShower");
    input->injectPointer(outside.x, outside.y, true);
    frames(1);
    EXPECT_EQ(playedOn("loopSource2", "waterShower"), showers + 1);  // the shower plays without water
    EXPECT_FALSE(isActive("handlevel1"));
    input->injectPointer(inside.x, inside.y, true);  // dragged inside: still no water
    frames(2);
    EXPECT_FALSE(water->isPlaying());
    input->injectPointer(inside.x, inside.y, false);
    frames(1);
    input->injectPointer(inside.x, inside.y, true);
    frames(1);
    EXPECT_TRUE(water->isPlaying());
    const eng::Vec3 at = cannon->transform().position();
    const float expected = std::atan2(-0.25f - at.y, 274.0f - at.x) * 57.29578f;
    EXPECT_NEAR(cannon->transform().rotation(), expected, 0.5f);
    run(0.8f);
    EXPECT_GT(jet->counter, 0);  // the jet reaches the flames
    // A release within a tap's burst leaves the water on to the burst's end; a later one stops it.
    input->injectPointer(inside.x, inside.y, false);
    frames(1);
    EXPECT_TRUE(water->isPlaying());
    run(ForParticle::kBurstSeconds - 0.8f);
    EXPECT_FALSE(water->isPlaying());
    input->injectPointer(inside.x, inside.y, true);
    run(ForParticle::kBurstSeconds + 0.5f);
    input->injectPointer(inside.x, inside.y, false);
    frames(1);
    EXPECT_FALSE(water->isPlaying());
}

// The voice says "Tap the fire": a child's short tap (a frame down, a frame up) on a flame still burning
// sprays a burst that reaches several flames, so each floor takes a handful of taps, not one a flame.
TEST_F(FireMissionTest, AFloorTakesAHandfulOfShortTaps) {
    parkAtBuilding();
    director->OnReachingEnd();
    run(9.0f);
    auto* input = engine().system<eng::Input>();
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(floor);
        int taps = 0;
        while (director->localCounter == floor && taps < 25) {
            // The burning flame nearest the floor's middle, as a child taps where the fire is.
            eng::GameObject* target = nullptr;
            float best = 1e9f;
            for (int i = 0; i < 21; ++i) {
                eng::GameObject& f = obj("House/Fire_" + std::to_string(floor) + "/Flame_" +
                                         std::to_string(floor) + "_" + std::to_string(i));
                const eng::Vec3 p = f.transform().position();
                const float d = std::fabs(p.x - 274.0f) + std::fabs(p.y - fireLayout::kFloorCameraY[floor]);
                if (f.activeInHierarchy() && d < best) best = d, target = &f;
            }
            ASSERT_NE(target, nullptr) << "counter " << jet->counter << " taps " << taps;
            const eng::Vec2 at = eng::Camera::main()->worldToScreen(target->transform().position().xy());
            input->injectPointer(at.x, at.y, true);
            frames(1);
            input->injectPointer(at.x, at.y, false);
            frames(1);
            ++taps;
            run(1.8f);
        }
        EXPECT_LE(taps, 6);
        run(9.0f);  // the camera and the ladder climb to the next floor
    }
}

TEST_F(FireMissionTest, AnObstacleIsHitOnceAndGoneTwoSecondsLater) {
    eng::GameObject& crate = obj("road_crate_0");
    auto* script = crate.getComponent<ToInteract>();
    auto* sensor = obj("ColliderForinteract").getComponent<eng::Collider>();
    eng::GameObject stranger(active(), "Stranger");
    auto& strangerBox = stranger.addComponent<eng::BoxCollider2D>();
    script->onTriggerEnter(strangerBox);
    EXPECT_FALSE(script->hit());
    const int knocks = playedOn("effectSource", "woodhit");
    script->onTriggerEnter(*sensor);
    script->onTriggerEnter(*sensor);
    EXPECT_EQ(playedOn("effectSource", "woodhit"), knocks + 1);
    EXPECT_EQ(crate.layer(), RoadObstacle::kKnockedLayer);
    EXPECT_NEAR(crate.getComponent<eng::Rigidbody2D>()->velocity().y, 3.0f, 1e-4f);  // truck at rest
    // It falls through the ground behind the road's pictures, out of sight.
    const int order = crate.getComponent<eng::SpriteRenderer>()->orderInLayer();
    for (const char* piece : {"RoadTile", "RoadSoil", "RoadEarth"}) {
        EXPECT_LT(order, obj(piece).getComponent<eng::SpriteRenderer>()->orderInLayer()) << piece;
    }
    run(1.9f);
    EXPECT_TRUE(exists("road_crate_0"));
    run(0.2f);
    EXPECT_FALSE(exists("road_crate_0"));
}

TEST_F(FireMissionTest, OpeningSlidesTwiceAndHandsOverThePedals) {
    EXPECT_TRUE(analytics().sent({"Rescue_Mode_Started"}));
    EXPECT_FALSE(isActive("Throttle"));
    EXPECT_TRUE(gm().CutScene);
    run(19.0f);
    EXPECT_EQ(director->slideSoundCount(), 2);
    EXPECT_EQ(playedOn("effectSource2", "dinoSlide"), 2);
    EXPECT_TRUE(isActive("Throttle"));
    EXPECT_TRUE(isActive("raceAssistance"));
    EXPECT_FALSE(gm().CutScene);
    EXPECT_FALSE(gm().CutSceneStart);
    EXPECT_EQ(obj("Dino1").transform().parent(), &obj("CanonTop").transform());
}

// The distance bar at the top of the drive fills with the truck's way from the station to the end of
// the road.
TEST_F(FireMissionTest, TheDistanceBarFillsWithTheDrive) {
    run(19.0f);
    ASSERT_TRUE(isActive("Distance"));
    const eng::UiImage& fill = *obj("DistanceFill").getComponent<eng::UiImage>();
    auto along = [&] { return (obj("fireTruck").transform().position().x + 3.5f) / (257.0f + 3.5f); };
    EXPECT_NEAR(fill.fillAmount(), 0.0f, 0.01f);
    obj("Canvas").getComponent<CarInput>()->Gas();
    run(6.0f);
    EXPECT_GT(along(), 0.05f);
    EXPECT_NEAR(fill.fillAmount(), along(), 0.01f);
    parkAtBuilding();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
}

}  // namespace

namespace {

// The pedal flags outlive the scene. After an earlier drive ended on the end-of-road brake they stand
// at "braked twice"; the next drive's end must still only take the gas away, never reverse the truck
// away from the building.
TEST_F(FireMissionTest, TheEndOfTheRoadNeverReversesTheTruck) {
    gm().forGasUp = true;
    gm().forBrakeDown = true;
    auto* sensor = obj("ColliderForinteract").getComponent<forCollision>();
    auto* car = obj("fireTruck").getComponent<CarController>();
    ASSERT_NE(sensor, nullptr);
    ASSERT_NE(car, nullptr);
    sensor->onTriggerEnter(*obj("EndCollider").getComponent<eng::Collider>());
    EXPECT_EQ(car->HoriTemp, 0.0f);
    EXPECT_TRUE(gm().forBrakeDown);
}

}  // namespace

namespace {

// Braked twice the pedals reverse. Held all the way back, neither vehicle of the fire road may leave the
// road's start: it must stay on the road, where the child can drive on.
class RoadStartTest : public gt::GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoadStartTest, ReversingPastTheStationStopsAtTheRoadsEnd) {
    const bool ambulance = GetParam();
    gm().forFifa = ambulance;
    gm().vehicleControl = ambulance;
    gm().CarChoosed = ambulance ? 1 : 0;
    open(ambulance ? scene::StadiumRescue : scene::FireTruckMission);
    ASSERT_TRUE(runUntilActive("breaks", 20.0f));
    auto* pedals = obj("Canvas").getComponent<CarInput>();
    pedals->Brake();
    pedals->ReleaseGasBrake();
    pedals->Brake();  // the second brake reverses
    run(20.0f);
    const eng::Vec3 at = obj(ambulance ? "ambulance" : "fireTruck").transform().position();
    EXPECT_GT(at.x, -30.0f);
    EXPECT_GT(at.y, -10.0f) << "fell off the road's start";
    pedals->ReleaseGasBrake();
    pedals->Gas();
    run(3.0f);
    EXPECT_GT(obj(ambulance ? "ambulance" : "fireTruck").transform().position().x, at.x + 3.0f);
}

INSTANTIATE_TEST_SUITE_P(FireRoad, RoadStartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "ambulance" : "fireTruck";
                         });

}  // namespace

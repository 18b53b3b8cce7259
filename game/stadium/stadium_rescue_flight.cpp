// Scene 17's helicopter: the take-off at the station (the helicopter missions' station set, opened
// over the world as a camera child), the flight's scenery and the flown helicopter.
#include <string>

#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/driving_pieces.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/heli_control_fifa.h"
#include "game/stadium/stadium_rescue_pieces.h"

namespace stadiumScene {

using eng::Vec2;
using eng::Vec3;

namespace {

// The station set is drawn for a view 26 x 14.6 units; this scale makes it cover kFullView.
constexpr float kTakeOffScale = 1.25f;

// Houses and trees along the ground, the stadium at the end; the helicopter flies above them all.
void buildTown(eng::Scene& s, eng::GameObject& track) {
    int n = 0;
    for (float x = -14.0f; x < kFlightStadiumX - 12.0f; x += 7.0f) {
        heliScene::townHouseOrTree(s, track, "FlightHouse_", "FlightTree_", x, kFlightGround, n);
        kit::sizedSprite(s, &track, "FlightCloud_" + std::to_string(n), "heli_cloud",
                         {x + 3.0f, 2.2f - (n % 2) * 1.2f, 0}, {3.2f, 1.6f}, -29);
        ++n;
    }
    const Vec2 size{16.0f, 5.6f};
    const float x = kFlightStadiumX + 4.0f;
    kit::sizedSprite(s, &track, "FlightStadium", "stadium_outside", {x, kFlightGround + size.y * 0.5f, 0},
                     size, 5);
    eng::GameObject& fire = s.createObject("FlightStadiumFire", &track);
    heliScene::flames(s, fire, "FlightFlame",
                      {{x - 5.0f, kFlightGround + 5.6f, 0},
                       {x - 1.5f, kFlightGround + 6.3f, 0},
                       {x + 2.0f, kFlightGround + 6.2f, 0},
                       {x + 5.2f, kFlightGround + 5.5f, 0}},
                      2.2f, 6);
}

}  // namespace

TakeOff buildTakeOffSet(eng::Scene& s, eng::GameObject& camera) {
    TakeOff t;
    t.root = &s.createObject("takeOff", &camera);
    t.root->transform().setLocalPosition(kCameraChild);
    t.root->transform().setLocalScale({kTakeOffScale, kTakeOffScale, 1});
    t.root->setActive(false);
    t.station = heliScene::buildTakeOff(s, "Work");
    t.station.root->transform().setParent(&t.root->transform(), false);
    t.station.root->transform().setLocalPosition({0, 0, 0});
    t.station.root->setActive(true);
    return t;
}

Flight buildFlight(eng::Scene& s) {
    Flight f;
    f.track = &s.createObject("HeliTrack");
    eng::GameObject& ground = buildRoadFrom(
        s, {.points = {{-40.0f, kFlightGround}, {kFlightStadiumX + 40.0f, kFlightGround}}, .depth = 7.5f});
    ground.setName("FlightGround");
    ground.transform().setParent(&f.track->transform(), true);
    buildTown(s, *f.track);
    f.track->setActive(false);

    f.driveHeli = &s.createObject("driveHeli");
    f.Heli = &s.createObject("Heli", f.driveHeli);
    f.controller = &heliScene::flownHelicopter<heliControlFifa>(s, *f.driveHeli, *f.Heli, kFlightStart,
                                                                kHeliSpeed, "FlownHeli");
    f.driveHeli->setActive(false);
    return f;
}

}  // namespace stadiumScene

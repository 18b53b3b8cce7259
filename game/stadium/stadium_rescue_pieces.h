#pragma once

// The pieces of scene 17 (the stadium rescue) that scene 6 has not: it is built on buildFireMission
// (fire_mission_pieces.h) and adds these. stadium_rescue_scene.cpp puts them together and wires the
// three scripts.
//
// Where things are: the stadium stands behind the building at the end of the road (the truck fights
// the building's lowest floor, the stadium's flames either side of it). The views that open wherever
// the camera is (the stadium burning out of control, the take-off at the station, the stadium's
// inside) are the camera's children on the "Work" sorting layer, over everything of the world. The
// flight runs over scenery of its own, HeliTrack, along the bottom of the view, to the stadium at
// kFlightStadiumX, just past the arrival at the flight's right-hand limit. The ambulance drives the
// truck's road to the hospital that stands where the building stood.

#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/stadium/heli_control_fifa.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace eng
class CarController;
class CarInput;
class forCollision;

namespace stadiumScene {

// A camera child drawn over the world covers at least this (a view of size 8 at 2:1 is 32 x 16).
inline constexpr eng::Vec2 kFullView{32.0f, 16.0f};
// The stadium's views are pictures whose 2:1 middle is kFullView; their borders (a quarter wider, a third
// taller) cover the same view on 20:9 and 4:3 screens.
inline constexpr eng::Vec2 kFullPicture{kFullView.x * 1.25f, kFullView.y * 4.0f / 3.0f};
inline constexpr eng::Vec3 kCameraChild{0.0f, 0.0f, 10.0f};
// The stadium's inside as the helicopter finds it, and once the water has put the fire out.
inline constexpr const char* kInsideBurning = "stadium_inside_smoke";
inline constexpr const char* kInsideDoused = "stadium_inside";
inline constexpr float kStadiumX = 276.0f;
inline constexpr float kFlightGround = -8.0f;
inline constexpr eng::Vec3 kFlightStart{-4.0f, -2.6f, 0.0f};
inline constexpr float kFlightStadiumX = 241.0f;
inline constexpr float kHeliSpeed = 14.0f;

// The stadium behind the building, the flames on it that the arrival shows, and the view of it
// burning out of control.
struct StadiumSide {
    eng::GameObject* previousbuilding = nullptr;  // holds the stadium and its flames
    eng::GameObject* stadiumOutSide = nullptr;
    eng::GameObject* stadiumFire = nullptr;
    eng::GameObject* stadium = nullptr;  // camera child
};
StadiumSide buildStadiumSide(eng::Scene& s, eng::GameObject& camera);

// The telephone (an interface button) with its hint hand, and the ringing around it.
struct Phone {
    eng::GameObject* phone = nullptr;
    eng::GameObject* hand = nullptr;
    eng::ParticleSystem* ring = nullptr;
};
Phone buildPhone(eng::Scene& s, eng::GameObject& canvas, eng::GameObject& camera);

// The take-off set at the station, a camera child; its root carries takeOffHeli.
struct TakeOff {
    eng::GameObject* root = nullptr;  // `takeOff`
    heliScene::Station station;       // the helicopter missions' station; its root is `TakingOff`
};
TakeOff buildTakeOffSet(eng::Scene& s, eng::GameObject& camera);

// The flight's scenery and the flown helicopter (its root carries heliControlFifa).
struct Flight {
    eng::GameObject* track = nullptr;  // `HeliTrack`
    eng::GameObject* driveHeli = nullptr;
    eng::GameObject* Heli = nullptr;
    heliControlFifa* controller = nullptr;
};
Flight buildFlight(eng::Scene& s);

// The stadium's inside with the hovering helicopter, and the ambulance that the paramedics carry the
// stretcher to; a camera child.
struct Inside {
    eng::GameObject* InnerStadium = nullptr;
    eng::GameObject* heli = nullptr;
    eng::GameObject* heliDoor = nullptr;
    eng::GameObject* helibutton = nullptr;
    eng::GameObject* taphand = nullptr;
    eng::GameObject* water = nullptr;
    eng::GameObject* girls = nullptr;
    eng::GameObject* goals = nullptr;
    eng::GameObject* Ambulance = nullptr;
    std::vector<eng::GameObject*> tyres;
    eng::GameObject* paramadic = nullptr;
    std::vector<heliControlFifa::Leg> overTheStands;  // the helicopter's flight while its water falls
};
Inside buildInside(eng::Scene& s, eng::GameObject& camera);

// The ambulance the child drives after the reload, with its road sensor; hidden until the start point
// shows it.
struct AmbulanceCar {
    eng::GameObject* set = nullptr;  // the car and its wheels
    eng::GameObject* root = nullptr;
    CarController* car = nullptr;
    forCollision* sensor = nullptr;
};
AmbulanceCar buildAmbulanceCar(eng::Scene& s);

// The hospital at the end of the road and the sign at its start.
struct Hospital {
    eng::GameObject* hospital = nullptr;
    eng::GameObject* hospStart = nullptr;
};
Hospital buildHospital(eng::Scene& s);

}  // namespace stadiumScene

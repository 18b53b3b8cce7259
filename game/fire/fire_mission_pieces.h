#pragma once

// The pieces scene 6 is built from, each returning the handles that the wiring needs. buildFireMission
// (fire_truck_mission_scene.cpp) puts them together and wires the director in one place; scene 6 and
// the stadium rescue (17) are built on it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace eng
class CarController;
class CarInput;
class FiretruckStart;
class ForParticle;
class OnCollisionFire;
class ScrollBackGround;
class forCollision;

namespace fireScene {

// Layers: the car's wheels, its sensor and every road trigger sit on "Ignore Raycast" so the car's
// ground ray sees only the road; flames have their own layer, the only one the water touches.
inline constexpr int kIgnoreRay = 2;
inline constexpr int kTruckLayer = 8;
inline constexpr int kFlameLayer = 9;

inline constexpr float kStationGround = -8.6f;
inline constexpr float kTruckStartX = -3.5f;
inline constexpr float kEndColliderX = 257.0f;
// The wall that ends the road behind the station (the road's pictures start at x -30).
inline constexpr float kRoadStartWallX = -22.0f;

// The road's height at x.
float groundAt(float x);

struct Truck {
    eng::GameObject* root = nullptr;
    CarController* car = nullptr;
    eng::GameObject* body = nullptr;
    eng::GameObject* burnt = nullptr;
    eng::GameObject* window = nullptr;
    eng::GameObject* windowBroken = nullptr;
    forCollision* sensor = nullptr;
    eng::GameObject* seat = nullptr;  // where the second firefighter rides
    eng::GameObject* waterSplash = nullptr;
    eng::GameObject* wheelRear = nullptr;  // bodies of their own, beside the truck's
    eng::GameObject* wheelFront = nullptr;
};
struct Ladder {
    eng::GameObject* top = nullptr;  // carries the cannon, moved along its local y
    eng::GameObject* canon = nullptr;
    ForParticle* cannon = nullptr;
    OnCollisionFire* flameCount = nullptr;
};
Truck buildTruck(eng::Scene& s);
Ladder buildLadder(eng::Scene& s, eng::GameObject& truck);
void buildTruckEffects(eng::Scene& s, Truck& t);
void buildWheels(eng::Scene& s, Truck& t);

struct Controls {
    CarInput* pedals = nullptr;
    eng::GameObject* throttle = nullptr;
    eng::GameObject* brakes = nullptr;
    eng::GameObject* distance = nullptr;
    eng::GameObject* gauge = nullptr;
    eng::GameObject* gaugeFill = nullptr;
    eng::GameObject* raceHand = nullptr;
    eng::GameObject* floorHand = nullptr;
    eng::GameObject* backButton = nullptr;
    eng::GameObject* black = nullptr;
};
// The interface: pedals, speed meter, water gauge, hints and the black fade. The back button is
// bound by the builder (it calls the director).
Controls buildControls(eng::Scene& s, CarController& car, ScrollBackGround& hills,
                       eng::GameObject& truckBody);

// The whole fire-truck mission with its director wired: the sky and camera (with FiretruckStart and
// SmoothFollow2D), the road with the station, bridge, obstacles and water, the truck, the house and the
// office, the finale's effects and the interface. The back button is left to the caller.
struct FireMission {
    eng::GameObject* camera = nullptr;
    FiretruckStart* director = nullptr;
    ScrollBackGround* hills = nullptr;
    // The road's scenery: ground, station, bridge, obstacles, water.
    eng::GameObject* previousTrack = nullptr;
    eng::GameObject* fireStation = nullptr;  // the station's picture, under previousTrack
    eng::GameObject* bridge1 = nullptr;
    eng::GameObject* bridge2 = nullptr;
    Truck truck;
    Controls controls;
};
FireMission buildFireMission(eng::Scene& s);

// The effects of the mission, as presets.
namespace effects {
eng::ParticleSystem& puff(eng::GameObject& go, std::string_view sprite, eng::Color tint, int burst,
                          float speed, float size);
eng::ParticleSystem& waterJet(eng::GameObject& go);
eng::ParticleSystem& exhaust(eng::GameObject& go);
eng::ParticleSystem& wheelDust(eng::GameObject& go);
eng::ParticleSystem& roofSmoke(eng::GameObject& go);
eng::ParticleSystem& confetti(eng::GameObject& go, float leanX);
}  // namespace effects

}  // namespace fireScene

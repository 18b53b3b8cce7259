#pragma once

// The pieces scene 14 (the helicopter missions) is built from, each returning the handles the wiring
// needs. heli_mission_scene.cpp puts them together and wires the director and the rescue contact.
//
// Where things are: the openings and the take-off are played at kOpeningAt, far above the flight, where
// the camera starts. The flight runs along a town at the bottom of the view, the burning house at
// kHouseX; the close-ups and the landing are the camera's children (on the "Work" sorting layer, over
// everything of the flight), so they open wherever the flight stopped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace eng
class HeliController;

namespace heliScene {

inline constexpr eng::Vec3 kOpeningAt{0.0f, 40.0f, 0.0f};
inline constexpr float kCameraSize = 6.0f;
// The sets' backdrops: the view is 2 x 7 units tall at its widest (the zoom while flying sideways), which
// their pictures' 16:9 middle (26 x 14.6) covers on 16:9 screens and their borders (a quarter wider, a
// third taller) on 20:9 and 4:3 ones.
inline constexpr eng::Vec2 kBackdropSize{26.0f * 1.25f, 14.6f * 4.0f / 3.0f};
// The flight: the helicopter starts at kStart; the town's ground; the burning house and, just before
// it, the rescue area, which spans every height the helicopter can fly at.
inline constexpr eng::Vec3 kStart{-4.0f, -4.5f, 0.0f};
inline constexpr float kGround = -9.0f;
inline constexpr float kHouseX = 80.0f;
inline constexpr float kRescueAreaX = 77.0f;
inline constexpr float kHeliSpeed = 7.0f;
inline constexpr float kFlownScale = 0.6f;
// Local to an opening set, the station and the close-ups: the grass line of their backdrop.
inline constexpr float kSetGround = -3.6f;

// Flames that flicker, each a child of `parent`.
std::vector<eng::GameObject*> flames(eng::Scene& s, eng::GameObject& parent, const std::string& prefix,
                                     const std::vector<eng::Vec3>& at, float size, int order,
                                     const char* layer = "Default");
// The sky and the grass, filling the largest view the camera takes, behind a set.
eng::GameObject& backdrop(eng::Scene& s, eng::GameObject& set, int order, const char* layer = "Default");

// A helicopter picture with its two rotors (the main one's animator has "tyreforward", "tyreback" and
// "tyreidle"), `scale` times its picture's size.
struct Helicopter {
    eng::GameObject* body = nullptr;
    eng::GameObject* mainRotor = nullptr;
    eng::GameObject* tailRotor = nullptr;
};
Helicopter helicopterPicture(eng::Scene& s, eng::GameObject& parent, std::string name, eng::Vec3 at,
                             float scale, int order, const char* layer = "Default");

// The flown helicopter `heli` (kFlownScale large, at `at` in `root`), whose flight `C` (HeliController or
// the stadium's), flying at `speed`, `root` carries; returns the flight.
template <class C>
C& flownHelicopter(eng::Scene& s, eng::GameObject& root, eng::GameObject& heli, eng::Vec3 at, float speed,
                   std::string picture) {
    heli.transform().setLocalPosition(at);
    heli.transform().setLocalScale({kFlownScale, kFlownScale, 1});
    const Helicopter h = helicopterPicture(s, heli, std::move(picture), {0, 0, 0}, 1.0f, 30);
    C& flight = root.addComponent<C>();
    flight.Heli = &heli;
    flight.fan = h.mainRotor;
    flight.speed = speed;
    return flight;
}

// The `n`th of a row of houses and trees on the ground at `ground` (every third a tree), under `parent`,
// named `house` or `tree` followed by n.
void townHouseOrTree(eng::Scene& s, eng::GameObject& parent, const char* house, const char* tree, float x,
                     float ground, int n);

struct Openings {
    eng::GameObject* houseScene = nullptr;
    eng::GameObject* truck = nullptr;
    eng::GameObject* fighter = nullptr;
    eng::ParticleSystem* water = nullptr;
    eng::GameObject* houseInside = nullptr;
    eng::GameObject* roofTop = nullptr;
};
Openings buildOpenings(eng::Scene& s);

// The station with its pad, the helicopter on it and its pilot: the take-off and the landing.
struct Station {
    eng::GameObject* root = nullptr;
    eng::GameObject* heli = nullptr;        // the body, with a hover animator
    eng::GameObject* helicopter = nullptr;  // what the story moves
    eng::GameObject* wing1 = nullptr;
    eng::GameObject* wing2 = nullptr;
    eng::GameObject* dino = nullptr;
};
Station buildTakeOff(eng::Scene& s, const char* layer = "Default");
Station buildLanding(eng::Scene& s, eng::GameObject& camera);

struct Flight {
    HeliController* controller = nullptr;
    eng::GameObject* helli = nullptr;
    eng::GameObject* bg = nullptr;
    eng::GameObject* buildings = nullptr;
    eng::GameObject* set = nullptr;
    eng::GameObject* houseFire = nullptr;
    eng::GameObject* rescueArea = nullptr;
};
Flight buildFlight(eng::Scene& s);

struct CloseUps {
    eng::GameObject* houseOnfire = nullptr;  // holds both
    eng::GameObject* house = nullptr;
    eng::GameObject* fireHelli = nullptr;
    eng::GameObject* heliDoor = nullptr;
    eng::GameObject* waterPar = nullptr;
    std::vector<eng::GameObject*> fire1;
    std::vector<eng::GameObject*> fire2;
    eng::GameObject* manSave = nullptr;
    eng::GameObject* heliReach = nullptr;
    eng::GameObject* ladder = nullptr;
    eng::GameObject* papu = nullptr;
    eng::GameObject* particles = nullptr;  // the celebration at the landing
};
CloseUps buildCloseUps(eng::Scene& s, eng::GameObject& camera);

struct Interface {
    eng::GameObject* controls = nullptr;
    eng::GameObject* tap = nullptr;
    eng::GameObject* manSaved = nullptr;
    eng::GameObject* backButton = nullptr;
    eng::GameObject* backImage = nullptr;
    eng::GameObject* blackImage = nullptr;
    eng::GameObject* bgback = nullptr;
};
// The four flight arrows (left, right, up, down) under a hidden panel `name` of `canvas`, pressing and
// releasing `flight`'s directions, with a hand at the right arrow until the first press.
eng::GameObject& buildFlightArrows(eng::Scene& s, eng::GameObject& canvas, std::string name,
                                   HeliController& flight);
// The arrows lie in the bottom corners, clear of the band the helicopter flies in (the middle of the
// view, where the follow holds it) and of the burning house's fire as it comes in.
Interface buildInterface(eng::Scene& s, HeliController& flight);

}  // namespace heliScene

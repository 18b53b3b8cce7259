#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/sky.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class CarController;
class CarInput;
class ScrollBackGround;

// The pieces the driving scenes (the fire mission, the police chase) share.

// A road of the driving scenes: a solid top surface through `points` (left to right, world units),
// drawn as grass-topped tiles with earth below; the span (gapFrom, gapTo) is left open (a bridge's).
struct RoadDef {
    std::vector<eng::Vec2> points{};
    float gapFrom = 0.0f;
    float gapTo = 0.0f;
    // How far the earth reaches below the road's lowest point, under the whole road: a camera over a
    // high stretch that sees down to there still sees earth (one that looks down far needs more).
    float depth = 5.0f;
    std::string tag{};  // the ground's tag, for scripts that test what they touch ("Ground")
};

// The road's pictures draw at orders kRoadOrder (its deep earth) to kRoadOrder + 2 (its grass tiles).
constexpr int kRoadOrder = 0;
eng::GameObject& buildRoadFrom(eng::Scene& s, const RoadDef& road);
// The surface's height at x (the ends extend flat).
float roadHeightAt(const std::vector<eng::Vec2>& points, float x);

// The scene's sky ("Sky") and the materials a director picks from: day, dusk or morning.
std::vector<eng::SkyMaterial> buildSky(eng::Scene& s);

// The distant hills' picture under `parent`, `size` large and centred at `at`, with their foot below them
// (kHillsFootDepth times their height), which the taller views of 4:3 screens show when no road does.
inline constexpr float kHillsFootDepth = 2.0f;
eng::GameObject& hillsPicture(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 at,
                              eng::Vec2 size, int order);

// The sky (day, dusk or morning, the director picks) and the main camera at `at` with the distant
// hills that ride with it and scroll with the pedals.
struct DrivingView {
    eng::GameObject* camera = nullptr;
    ScrollBackGround* hills = nullptr;
    std::vector<eng::SkyMaterial> skies{};
};
DrivingView buildDrivingView(eng::Scene& s, float cameraSize, eng::Vec3 at);

// A driving car's root: tagged "Player", a 30 kg body with a box collider (`box`, centred `boxOffset`
// from the root), the engine hum whose pitch the car bends, and its CarController. The wheels come
// from addWheels.
struct CarRoot {
    eng::GameObject* root = nullptr;
    CarController* car = nullptr;
};
CarRoot buildCarRoot(eng::Scene& s, std::string name, int layer, eng::Vec3 at, eng::Vec2 box,
                     eng::Vec2 boxOffset, float maxSpeed);

// The car's two driving wheels: bodies of their own (no picture; the caller gives them one) on
// sprung, motored joints of `car`, at `axles` from its centre, given to its CarController.
struct Wheels {
    eng::GameObject* rear = nullptr;
    eng::GameObject* front = nullptr;
};
Wheels addWheels(eng::Scene& s, eng::GameObject& car, CarController& controller, const eng::Vec2 (&axles)[2],
                 float radius, int layer);

// The pedal script on `ui`, driving `car` and scrolling `hills`, and its gas and brake pedals, hidden
// until the director shows them.
struct Pedals {
    CarInput* input = nullptr;
    eng::GameObject* gas = nullptr;
    eng::GameObject* brake = nullptr;
};
Pedals buildPedals(eng::Scene& s, eng::GameObject& ui, CarController& car, ScrollBackGround& hills,
                   std::string gasName, std::string brakeName);
// The speed meter under `parent`, its centre `y` canvas pixels up: a dial `dial` pixels across and the
// needle, `needleScale` large, that `pedals` turns.
void buildSpeedMeter(eng::Scene& s, eng::GameObject& parent, CarInput& pedals, float y, float dial,
                     float needleScale);

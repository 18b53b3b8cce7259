#pragma once

// The pieces the boat's scenes (9 to 13) are built from, each returning the handles the wiring needs.
// boat_*_scene.cpp put them together and wire their directors in one place.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace eng
class boatController;

namespace boatScene {

// The water's surface, the same on the river and the sea; the water reaches down past the view.
inline constexpr float kWaterY = -0.9f;
// The boat's root stands high above its picture: the rope's and the pony's numbers of the rescue are
// measured from it (the pony aboard at (-0.67, -2.83) stands on the deck).
inline constexpr float kBoatRootY = 2.8f;
inline constexpr eng::Vec3 kBoatPicture{0.0f, -3.2f, 0.0f};
inline constexpr eng::Vec2 kBoatSize{4.6f, 2.6f};

// The water from `fromX` to `toX` (tiles of 10 units), with the far bank behind it when `bank` is set
// (the river) and the wave band in front of the boats.
void buildWater(eng::Scene& s, float fromX, float toX, bool bank);

struct Boat {
    eng::GameObject* root = nullptr;     // "boat"
    eng::GameObject* picture = nullptr;  // "BoatPicture"
    eng::ParticleSystem* wake = nullptr;
};
// The rescue boat floating on the water with its root at (x, kBoatRootY); tagged "Player" for the
// camera's follow when `followed`.
Boat buildBoat(eng::Scene& s, float x, bool followed);

struct Arrows {
    eng::GameObject* back = nullptr;     // "OnDown_0"
    eng::GameObject* forward = nullptr;  // "OnDown_1" or "OnDown_2"
    eng::GameObject* hand = nullptr;     // "frwHand"
};
// The two arrow buttons in the bottom corners, wired to the controls; `forward` is 1 or 2.
Arrows buildArrows(eng::Scene& s, eng::GameObject& ui, boatController& controls, int forward);
// A hand beside an arrow, pointing at it, hidden; the arrow's child, so it shows only with it.
eng::GameObject& arrowHand(eng::Scene& s, eng::GameObject& arrow, std::string name);
// The back button at the top left, leaving for the hub.
eng::GameObject& buildBackButton(eng::Scene& s, eng::GameObject& ui, boatController& controls);

// The kinds of rubbish: the tag of a piece and of its bin.
inline constexpr const char* kBottles = "Bottles";
inline constexpr const char* kCans = "Cans";
inline constexpr const char* kPaper = "Paper";
inline constexpr const char* kKinds[] = {kBottles, kCans, kPaper};

struct RubbishPiece {
    const char* sprite;
    const char* kind;
};
// The seventeen pieces the sea holds and the sorting takes, kinds mixed: blue bottles, red cans,
// brown boxes and bags.
const std::vector<RubbishPiece>& rubbish();
// Piece k floating at `at`: "rubbish_k", tagged with its kind, its picture and a tap area bigger than
// the picture; its first child is the ripple round it.
eng::GameObject& floatingPiece(eng::Scene& s, int k, eng::Vec3 at);

// A fish swimming at `at`, sad or happy; the caller adds its script.
eng::GameObject& fish(eng::Scene& s, std::string name, bool sad, eng::Vec3 at, bool toTheRight);

// Effects, one preset each; every one waits for play() unless it says otherwise.
eng::ParticleSystem& confetti(eng::Scene& s, std::string name, eng::Vec3 at,
                              eng::GameObject* parent = nullptr);
// Pictures rising from a point in three puffs; `keepGoing` plays it from the start, again and again.
eng::ParticleSystem& burst(eng::Scene& s, std::string name, std::string_view picture, eng::Vec3 at, int count,
                           float size, bool keepGoing = false, eng::GameObject* parent = nullptr);
// Splashes that play as soon as they are shown (the scenes keep them hidden until then).
eng::GameObject& splash(eng::Scene& s, std::string name, eng::Vec3 at);
// The celebration of a mission's end: confetti from both sides of the view, above `camera`'s centre.
std::vector<eng::ParticleSystem*> levelEnd(eng::Scene& s, eng::GameObject& camera);
// A hand in the world pointing down at what it is above, bobbing.
eng::GameObject& pointingHand(eng::Scene& s, std::string name, eng::Vec3 at, eng::Vec2 size, int order);
// The full-screen card of a cut, hidden until the cut.
eng::GameObject& transitionCard(eng::Scene& s, eng::GameObject& ui, std::string name);

}  // namespace boatScene

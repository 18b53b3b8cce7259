#pragma once

// The pieces scene 2 (the police chase) is built from, each returning the handles the wiring needs.
// police_chase_scene.cpp puts them together and wires the director and the run manager in one place.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/fx/animator_def.h"
#include "game/police/for_economy.h"

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class Scene;
class UiSlider;
class UiText;
}  // namespace eng
class CarController;
class CarInput;
class DinoThiefRun;
class dinoControl;
class RobberyCutSceneHandler;
class GameManager1;
class ScrollBackGround;

namespace policeScene {

// Layers: the police car's wheels and sensors sit on "Ignore Raycast" like the fire truck's; the
// getaway car slides on its own layer, which meets only the road and the barrier at the end; the
// roaming thieves' tap areas meet nothing.
inline constexpr int kIgnoreRay = 2;
inline constexpr int kPoliceLayer = 10;
inline constexpr int kGetawayLayer = 11;
inline constexpr int kThiefLayer = 12;
inline constexpr int kBarrierLayer = 13;
// Where the police car stops, its bumper at the getaway car's: it meets only the police car.
inline constexpr int kStopLayer = 14;
inline constexpr float kPoliceStopX = 414.8f;

// The road is flat where the getaway starts and where it ends.
inline constexpr float kStartGround = -10.2f;
inline constexpr float kEndGround = -0.9f;
inline constexpr float kRoadEnd = 440.0f;
// The getaway car's barrier, just past the end of the drive; the jail behind it.
inline constexpr float kBarrierX = 421.0f;
inline constexpr float kJailX = 427.0f;
inline constexpr int kThieves = forEconomy::kThieves;

const std::vector<eng::Vec2>& roadPoints();
float groundAt(float x);

struct PoliceCar {
    eng::GameObject* root = nullptr;
    CarController* car = nullptr;
    eng::GameObject* body = nullptr;  // the body picture, which bounces when a thief lands
    eng::GameObject* tyre1 = nullptr;
    eng::GameObject* tyre2 = nullptr;
    eng::GameObject* carParticles = nullptr;
};
PoliceCar buildPoliceCar(eng::Scene& s);

struct GetawayCar {
    eng::GameObject* root = nullptr;
    eng::GameObject* frontWheel = nullptr;
    eng::GameObject* rearWheel = nullptr;
    eng::GameObject* thief = nullptr;  // seated, seen through the window until the end of the road
    eng::GameObject* money = nullptr;
    eng::ParticleSystem* hitEffect = nullptr;
    eng::ParticleSystem* thiefHit = nullptr;
};
// The car the thief drives in the chase, waiting off screen until the lesson is over.
GetawayCar buildGetawayCar(eng::Scene& s);

struct Getaway {
    eng::GameObject* bank = nullptr;       // the bank's raid: its inside, then its street
    eng::GameObject* bankFront = nullptr;  // the street ("bankscene"), shown when the inside is over
    eng::GameObject* jew = nullptr;        // the shop's front, with its inside in front of it
    eng::GameObject* shopFront = nullptr;
    eng::GameObject* wall = nullptr;
    eng::GameObject* explosion = nullptr;
    eng::GameObject* smoke1 = nullptr;
    eng::GameObject* smoke2 = nullptr;
    eng::GameObject* dinoJump = nullptr;
    eng::GameObject* carCut = nullptr;
    eng::GameObject* dinoOn = nullptr;
    eng::GameObject* wheel1 = nullptr;
    eng::GameObject* wheel2 = nullptr;
};
// The bank and the jewellery shop, and the props of the getaway in front of them.
Getaway buildGetaway(eng::Scene& s);

// The raids' insides fill the opening view (centre kRaidView) at every screen shape, in front of the
// street; their roots sit at the origin, so their children's places are world places. Their pictures'
// 16:9 middle is kRaidSize; their borders reach the tallest (4:3) and widest (20:9) views.
inline constexpr eng::Vec2 kRaidView{0.0f, -5.5f};
inline constexpr eng::Vec2 kRaidSize{30.0f, 16.875f};
inline constexpr eng::Vec2 kRaidPictureSize{kRaidSize.x * 1.25f, kRaidSize.y * 4.0f / 3.0f};
inline constexpr float kRaidFloor = kRaidView.y - 5.8f;
inline constexpr int kRaidOrder = 40;  // the insides' backdrops; their props above
// Where the police car rolls in to, in either mission.
inline constexpr float kPoliceCarInX = -7.0f;

// A wall blowing out at `where` (world): the flash and its smoke, hidden until shown (it plays then).
eng::GameObject& wallBlast(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 where);
// A wheel of a getaway car (the one parked at the raid, the one of the chase), 1.125 units across; it
// turns while its animator runs.
eng::GameObject& getawayWheel(eng::Scene& s, eng::GameObject& car, const char* name, float x);

inline eng::Vec3 at(float x, float y) {
    return {x, y, 0.0f};
}
eng::GameObject& hidden(eng::GameObject& go);
// The raid's figure's animation events go to the raid's handler.
void eventsTo(eng::GameObject& figure, RobberyCutSceneHandler& handler);
// The alarm lamp high on a raid's back wall, at x (world).
eng::GameObject& alarmLamp(eng::Scene& s, eng::GameObject& room, std::string name, float x);
// A black curtain over a raid's inside, clear until the raid darkens it.
eng::GameObject& raidVeil(eng::Scene& s, eng::GameObject& room);
// The bank's inside and street, and the shop's inside; the raids hand over to `director`.
void buildBankRaid(eng::Scene& s, const Getaway& g, const PoliceCar& police, dinoControl& director);
void buildShopRaid(eng::Scene& s, const Getaway& g, dinoControl& director);

struct Lesson {
    eng::GameObject* dino = nullptr;
    eng::GameObject* backimage = nullptr;
    eng::GameObject* handAssistance = nullptr;
};
Lesson buildLesson(eng::Scene& s);

// The roaming thieves, each with way points around its place, flying into `car` when caught.
std::vector<DinoThiefRun*> buildThieves(eng::Scene& s, const PoliceCar& car);
void buildCoins(eng::Scene& s);
// The catch cards, one more than the thieves, above the view (they drop into it).
std::vector<eng::GameObject*> buildCatchCards(eng::Scene& s, eng::GameObject& camera);

struct Interface {
    CarInput* pedals = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* race = nullptr;
    eng::GameObject* brake = nullptr;
    eng::GameObject* raceHand = nullptr;  // points at the gas pedal until it is first pressed
    eng::GameObject* speedoMeter = nullptr;
    eng::GameObject* startPanel = nullptr;
    eng::GameObject* backButton = nullptr;
    eng::UiText* distance = nullptr;
    eng::UiText* coins = nullptr;
    eng::UiText* record = nullptr;
    eng::UiSlider* distanceBar = nullptr;
    eng::GameObject* awardBox = nullptr;
    eng::UiText* awardText = nullptr;
    eng::GameObject* winMenu = nullptr;
    eng::GameObject* lostMenu = nullptr;
    eng::GameObject* lostRetry = nullptr;
    eng::GameObject* lostHome = nullptr;
    eng::GameObject* failPanel = nullptr;
    eng::GameObject* watchAdPanel = nullptr;
    eng::UiText* catched = nullptr;
    eng::UiText* remain = nullptr;
    std::vector<eng::GameObject*> driveOnly;  // the road bar, distance and coins
};
Interface buildInterface(eng::Scene& s, CarController& car, ScrollBackGround& hills);

}  // namespace policeScene

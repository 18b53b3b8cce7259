// Scene 9: the accident. The boat sails down the river with the pony aboard, hits a log and the
// pony falls into the water; a cut-scene without input.
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sky.h"
#include "game/boat/boat_move.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/camera_shake.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

// The boat starts off the left edge of the still camera and stops where its bow meets the log.
constexpr float kSailFromX = -9.0f;
constexpr float kLogX = 6.7f;
// The pony's frame rides with the boat, its origin 0.61 below where the fallen pony floats: the fall
// (boatMove's jump to (-2.563, 0.61)) ends in the water behind the boat. Aboard, it stands on the deck.
constexpr float kFallenY = kWaterY + 0.3f;
constexpr eng::Vec3 kPonyFrame{-1.2f, kFallenY - 0.61f - kBoatRootY, 0.0f};
constexpr eng::Vec3 kPonyAboard{0.3f, 1.23f, 0.0f};

struct Accident {
    Boat boat;
    eng::GameObject* pony = nullptr;
    eng::GameObject* pony2 = nullptr;
    eng::ParticleSystem* hit = nullptr;
    std::vector<eng::GameObject*> splashes;
    std::vector<eng::ParticleSystem*> emoji;
};

// The boat's lane is the origin of its local x: it sails from kSailFromX to boatMove::kHitX.
Accident buildAccident(eng::Scene& s) {
    Accident a;
    eng::GameObject& lane = s.createObject("BoatLane");
    a.boat = buildBoat(s, 0.0f, false);
    a.boat.root->transform().setParent(&lane.transform(), false);
    a.boat.root->transform().setLocalPosition({kSailFromX, kBoatRootY, 0});
    eng::GameObject& frame = s.createObject("PonyFrame", a.boat.root);
    frame.transform().setLocalPosition(kPonyFrame);
    a.pony = &kit::worldSprite(s, &frame, "pony", "boat_pony", kPonyAboard, "Default", 12);
    kit::worldSprite(s, nullptr, "Log", "boat_log", {kLogX, kWaterY - 0.15f, 0}, "Default", 20);
    // Where the pony lands: behind the stopped boat, in the water.
    const eng::Vec3 fallen{boatMove::kHitX + kPonyFrame.x - 2.563f, kFallenY, 0};
    a.pony2 = &kit::worldSprite(s, nullptr, "pony2", "boat_pony_swimming", fallen, "Default", 25);
    a.pony2->addComponent<eng::Animator>(kit::oneState("float", {eng::AnimTrack::bob(0.12f, 1.4f)}));
    a.pony2->setActive(false);
    a.hit = &burst(s, "hit", "fire_star", {kLogX - 0.6f, kWaterY + 0.6f, 0}, 6, 0.9f);
    a.splashes = {&splash(s, "splash_bow", {kLogX - 0.6f, kWaterY, 0}),
                  &splash(s, "splash_pony", {fallen.x, kWaterY, 0})};
    a.emoji = {&burst(s, "emoji", "boat_emoji_worried", {fallen.x, kWaterY + 1.5f, 0}, 2, 1.0f)};
    return a;
}

}  // namespace

}  // namespace boatScene

void buildBoatAccident(eng::Scene& s) {
    using namespace boatScene;
    // The camera stands still under a rig: the shake moves it around the rig's origin.
    eng::GameObject& rig = s.createObject("CameraRig");
    eng::GameObject& cam = kit::camera(s);
    cam.transform().setParent(&rig.transform(), true);
    cam.addComponent<cameraShake>();
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = true});
    buildWater(s, -20.0f, 20.0f, true);
    Accident a = buildAccident(s);

    eng::GameObject& ui = kit::canvas(s);
    eng::GameObject& back = transitionCard(s, ui, "back");

    auto& director = cam.addComponent<boatMove>();
    director.boat = a.boat.root;
    director.pony = a.pony;
    director.pony2 = a.pony2;
    director.hit = a.hit;
    director.particles = a.splashes;
    director.back = &back;
    director.emoji = a.emoji;
}

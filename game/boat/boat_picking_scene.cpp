// Scene 12: the picking. Seventeen pieces of rubbish float along the sea from x 6 to x 62; the boat
// starts at x 0 and the camera follows it. A tap on a piece brings the boat alongside and the arm on
// its bow lifts the piece into the net at its stern.
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sky.h"
#include "game/boat/boat_controller.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/fish_control.h"
#include "game/boat/garbage_picker.h"
#include "game/core/smooth_follow_2d.h"
#include "game/driving/driving_pieces.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

constexpr float kFirstPieceX = 6.0f;
constexpr float kPieceSpacing = 3.5f;
// The arm turns about a pin on the bow; its claw hangs garbagePicker::kReach ahead of the boat's root.
constexpr eng::Vec3 kArmPin{2.1f, -2.3f, 0.0f};
constexpr eng::Vec3 kNetAt{-1.1f, -2.55f, 0.0f};

struct Sea {
    eng::GameObject* camera = nullptr;
    std::vector<eng::GameObject*> items;
    std::vector<eng::SkyMaterial> skies;
};

Sea buildSea(eng::Scene& s) {
    Sea sea;
    sea.camera = &kit::camera(s, 5.625f, {4.0f, 0.0f, -10.0f});
    sea.camera->addComponent<SmoothFollow2D>().position = {0.3f, 0.75f};
    sea.skies = buildSky(s);
    buildWater(s, -20.0f, 100.0f, false);
    for (int k = 0; k < static_cast<int>(rubbish().size()); ++k) {
        const float x = kFirstPieceX + kPieceSpacing * static_cast<float>(k);
        const float y = kWaterY - 0.2f - 0.5f * static_cast<float>(k % 3);
        sea.items.push_back(&floatingPiece(s, k, {x, y, 0}));
    }
    const bool right[] = {true, false, true, false};
    const float depth[] = {-3.0f, -3.8f, -4.6f, -3.4f};
    for (int k = 0; k < 4; ++k) {
        const float from = right[k] ? fishControl::kLeftX : 68.0f;
        eng::GameObject& f = fish(s, "fish_" + std::to_string(k), true, {from, depth[k], 0}, right[k]);
        auto& swim = f.addComponent<fishControl>();
        swim.isFish = right[k];
        swim.duration = 14.0f + 3.0f * static_cast<float>(k);
    }
    return sea;
}

struct PickingBoat {
    Boat boat;
    eng::GameObject* arm = nullptr;
    eng::GameObject* net = nullptr;
};

PickingBoat buildPickingBoat(eng::Scene& s) {
    PickingBoat p;
    p.boat = buildBoat(s, 0.0f, true);
    p.net = &kit::worldSprite(s, p.boat.root, "net2", "boat_net", kNetAt, "Default", 12);
    p.arm = &s.createObject("arm", p.boat.root);
    p.arm->transform().setLocalPosition(kArmPin);
    kit::worldSprite(s, p.arm, "ArmPicture", "boat_arm", {1.19f, -0.94f, 0}, "Default", 13);
    p.arm->addComponent<eng::Animator>(kit::oneState("idle", {eng::AnimTrack::bob(0.04f, 1.6f)}));
    return p;
}

struct Pictures {
    eng::GameObject* sad = nullptr;
    eng::GameObject* happy = nullptr;
    std::vector<eng::ParticleSystem*> lov;
};

// The sea's mood: a big fish deep in the water left of the middle (high on the left it swam in the
// sky), between the arrows and under the floating pieces.
constexpr eng::Vec3 kMoodAt{-2.0f, -3.9f, 10.0f};

Pictures buildPictures(eng::Scene& s, eng::GameObject& camera) {
    Pictures p;
    p.sad = &kit::sizedSprite(s, &camera, "sad", "boat_fish_sad", kMoodAt, {2.6f, 1.73f}, 70);
    p.happy = &kit::sizedSprite(s, &camera, "happy", "boat_fish_happy", kMoodAt, {2.6f, 1.73f}, 70);
    p.happy->setActive(false);
    p.lov = {&burst(s, "hearts", "boat_heart", {kMoodAt.x, kMoodAt.y + 0.8f, 10}, 4, 1.0f, false, &camera),
             &confetti(s, "confetti", {0, 6.0f, 10}, &camera)};
    return p;
}

struct Hints {
    eng::GameObject* card = nullptr;  // "backImage"
    eng::GameObject* hand = nullptr;  // "cutHand"
};

// The tap hint: a card showing a finger on a bottle, and a hand over the first piece.
Hints buildHints(eng::Scene& s, eng::GameObject& ui, const eng::GameObject& firstPiece) {
    Hints h;
    h.card = &kit::image(s, ui, "backImage", "boat_popup_tap_rubbish", {330, 210}, {440, 340});
    const eng::Vec3 at = firstPiece.transform().position();
    h.hand = &pointingHand(s, "cutHand", {at.x + 0.2f, at.y + 2.0f, 0}, {1.2f, 1.5f}, 60);
    return h;
}

}  // namespace

}  // namespace boatScene

void buildOceanCleaning(eng::Scene& s) {
    using namespace boatScene;
    Sea sea = buildSea(s);
    addSceneBasics(s, PanelButtons{.home = true});
    PickingBoat boat = buildPickingBoat(s);
    auto& controls = s.createObject("boatController").addComponent<boatController>();
    controls.boat = boat.boat.root;
    controls.boatPar = boat.boat.wake;
    eng::GameObject& ui = kit::canvas(s);
    Arrows arrows = buildArrows(s, ui, controls, boatController::kForwardFar);
    controls.frwHand = arrows.hand;
    arrows.back->setActive(false);
    arrows.forward->setActive(false);
    buildBackButton(s, ui, controls);
    Hints hints = buildHints(s, ui, *sea.items.front());
    Pictures pictures = buildPictures(s, *sea.camera);

    auto& director = sea.camera->addComponent<garbagePicker>();
    director.backImage = hints.card;
    director.forward = arrows.forward;
    director.back = arrows.back;
    director.cutHand = hints.hand;
    director.items = sea.items;
    director.boat = boat.boat.root;
    director.net2 = boat.net;
    director.lov = pictures.lov;
    director.happy = pictures.happy;
    director.sad = pictures.sad;
    director.arm = boat.arm;
    director.skybox = sea.skies;
    director.controls = &controls;
    director.wayForward = &arrowHand(s, *arrows.forward, "wayForward");
    director.wayBack = &arrowHand(s, *arrows.back, "wayBack");
}

// Scene 10: the pony rescue. A long river: the boat starts at x 0 and the pony waits in the water at
// x 53.7; the child sails there with the arrows (the near limit is x 49), taps the pony, and holds
// the pull button until the rope's end is at the boat.
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sky.h"
#include "engine/ui/ui_button.h"
#include "game/boat/boat_controller.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/box.h"
#include "game/core/line_controller.h"
#include "game/core/smooth_follow_2d.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

// The camera holds the boat's root high in the view, so its picture rides on the water a little below
// the middle, the pony ahead of it.
constexpr eng::Vec2 kFollowAt{0.3f, 0.75f};
// The rope hangs from here on the boat; the rope's end numbers of box are local to it. Its end waits
// coiled at the bow.
constexpr eng::Vec3 kRopeFrame{-3.56f, -0.33f, 0.0f};
constexpr eng::Vec3 kRopeCoiled{5.8f, -2.0f, 0.0f};
// The rope leaves from the dino's hand on the bow, ahead of the cabin (from the stern it ran through
// the cabin).
constexpr eng::Vec3 kRopeInHand{0.15f, -0.15f, 0.0f};
// The pony's marker meets the boat's trigger (reported half a unit early, by the broad phase's margin;
// the trigger leaning with the boat reaches a little further) when the boat is at x 48.9, just short
// of its limit.
constexpr float kMarkerX = boatController::kNearLimit - 0.4f + 2.2f + 0.5f + 0.5f;

struct River {
    eng::GameObject* camera = nullptr;
};

River buildRiver(eng::Scene& s) {
    River r;
    r.camera = &kit::camera(s, 5.625f, {4.0f, 0.0f, -10.0f});
    r.camera->addComponent<SmoothFollow2D>().position = kFollowAt;
    s.createObject("Sky").addComponent<eng::Sky>();
    buildWater(s, -20.0f, 90.0f, true);
    return r;
}

struct Pony {
    eng::GameObject* pony = nullptr;
    eng::GameObject* hand = nullptr;
    eng::ParticleSystem* worries = nullptr;
};

Pony buildPony(eng::Scene& s) {
    Pony p;
    eng::GameObject& marker = s.createObject("Forboat");
    marker.transform().setPosition({kMarkerX, kWaterY + 0.5f, 0});
    marker.addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 2.0f}).setTrigger(true);
    p.pony = &kit::worldSprite(s, nullptr, "pony", "boat_pony_swimming", {box::kPonyX, kWaterY + 0.3f, 0},
                               "Default", 25);
    // Bigger than the picture: a small hand finds it.
    p.pony->addComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.4f}).setTrigger(true);
    p.pony->addComponent<eng::Animator>(kit::oneState("float", {eng::AnimTrack::bob(0.12f, 1.4f)}));
    // Above the pony, pointing down at it.
    p.hand = &pointingHand(s, "ponyhandInd", {box::kPonyX + 0.2f, kWaterY + 2.9f, 0}, {1.2f, 1.5f}, 60);
    p.hand->setActive(false);
    p.worries = &burst(s, "emojis", "boat_emoji_worried", {box::kPonyX, kWaterY + 1.6f, 0}, 1, 0.9f, true);
    return p;
}

struct Rope {
    eng::GameObject* rope = nullptr;
    eng::GameObject* end = nullptr;
    eng::GameObject* ponyInside = nullptr;
};

// The rope: a line from the dino's hand to its end, a life ring the pony climbs into.
Rope buildRope(eng::Scene& s, eng::GameObject& boat, eng::GameObject& dino) {
    Rope r;
    eng::GameObject& anchor = s.createObject("ropeAnchor", &dino);
    anchor.transform().setLocalPosition(kRopeInHand);
    r.rope = &s.createObject("rope", &boat);
    r.rope->transform().setLocalPosition(kRopeFrame);
    auto& line = r.rope->addComponent<eng::LineRenderer>();
    line.setStartWidth(0.12f);
    line.setEndWidth(0.12f);
    line.setColor(eng::Color::hex(0x8A5530));
    line.setOrderInLayer(14);
    r.end = &kit::worldSprite(s, r.rope, "end", "boat_rope_ring", kRopeCoiled, "Default", 16);
    r.end->transform().setLocalScale({0.6f, 0.6f, 1.0f});
    r.end->addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 1.0f}).setTrigger(true);
    r.end->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    auto& lines = r.rope->addComponent<LineController>();
    lines.lr = &line;
    lines.points2 = {&anchor, r.end};
    // The pony in the ring, drawn at its size on the water whatever the ring's scale.
    r.ponyInside =
        &kit::worldSprite(s, r.end, "ponyInside", "boat_pony_in_ring", {0, 0.3f, 0}, "Default", 17);
    r.ponyInside->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    r.ponyInside->setActive(false);
    r.rope->setActive(false);
    return r;
}

eng::GameObject& buildDino(eng::Scene& s, eng::GameObject& boat) {
    eng::GameObject& dino = s.createObject("dino", &boat);
    dino.transform().setLocalPosition({0.3f, -2.3f, 0});
    kit::sizedSprite(s, &dino, "DinoPicture", "fire_dino_1", {0, 0, 0}, {1.1f, 1.1f}, 11);
    return dino;
}

struct Interface {
    Arrows arrows;
    eng::GameObject* back = nullptr;
    eng::GameObject* popUp = nullptr;
    eng::GameObject* pull = nullptr;
};

Interface buildInterface(eng::Scene& s, boatController& controls, box& director) {
    Interface ui;
    eng::GameObject& canvas = kit::canvas(s);
    ui.arrows = buildArrows(s, canvas, controls, boatController::kForwardNear);
    ui.back = &buildBackButton(s, canvas, controls);
    ui.popUp = &kit::image(s, canvas, "popUp", "boat_popup_tap_pony", {560, 260}, {440, 340});
    ui.popUp->setActive(false);
    // Where the forward arrow was, once the arrows have gone.
    ui.pull = &kit::anchor(
        kit::button(s, canvas, "pullButton", "boat_pull_button", {740, -360}, {260, 260}, nullptr),
        kit::Edge::BottomRight);
    eng::GameObject& hint = kit::image(s, *ui.pull, "pullHand", "pointing_hand", {-40, 210}, {140, 175});
    hint.transform().setLocalRotation(180.0f);
    hint.addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(20.0f, 0.9f)}));
    eng::UiButton& pull = kit::buttonOf(*ui.pull);
    pull.onPress().add([&director] { director.Down(); });
    pull.onRelease().add([&director] { director.up(); });
    ui.pull->setActive(false);
    return ui;
}

}  // namespace

}  // namespace boatScene

void buildPonyRescue(eng::Scene& s) {
    using namespace boatScene;
    River river = buildRiver(s);
    addSceneBasics(s, PanelButtons{.home = true});
    Boat boat = buildBoat(s, 0.0f, true);
    // The boat's trigger, round its picture: it meets the pony's marker.
    boat.root->addComponent<eng::BoxCollider2D>(eng::Vec2{4.4f, 2.0f}).setOffset({0, kBoatPicture.y});
    boat.root->getComponent<eng::BoxCollider2D>()->setTrigger(true);
    Pony pony = buildPony(s);
    eng::GameObject& dino = buildDino(s, *boat.root);
    Rope rope = buildRope(s, *boat.root, dino);
    auto& director = boat.root->addComponent<box>();
    auto& controls = s.createObject("boatController").addComponent<boatController>();
    controls.boat = boat.root;
    controls.boatPar = boat.wake;
    Interface ui = buildInterface(s, controls, director);
    controls.frwHand = ui.arrows.hand;

    director.popUp = ui.popUp;
    director.rope = rope.rope;
    director.pony = pony.pony;
    director.end = rope.end;
    director.dino = &dino;
    director.ponyInside = rope.ponyInside;
    director.left = ui.arrows.back;
    director.right = ui.arrows.forward;
    director.boat = boat.root;
    director.pullButton = ui.pull;
    director.ponyhandInd = pony.hand;
    director.levelEnd = levelEnd(s, *river.camera);
    director.emojis = {pony.worries};
    director.controls = &controls;
}

// Scene 14's close-ups of the two tasks (the water drop on the burning house, the ladder to the man on
// the roof), the celebration, and the interface: the four arrows, the task buttons, the black covers.
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"

namespace heliScene {

using eng::Vec2;
using eng::Vec3;

namespace {

constexpr const char* kWork = "Work";

eng::GameObject& closeUp(eng::Scene& s, eng::GameObject& parent, const char* name) {
    eng::GameObject& go = s.createObject(name, &parent);
    go.setActive(false);
    backdrop(s, go, 0, kWork);
    return go;
}

// High above the town: sky, clouds and, far below, the tops of the town's tall buildings; no ground.
eng::GameObject& highCloseUp(eng::Scene& s, eng::GameObject& parent, const char* name) {
    eng::GameObject& go = s.createObject(name, &parent);
    go.setActive(false);
    kit::sizedSprite(s, &go, std::string(name) + "_backdrop", "heli_high_sky_backdrop", {0, 0, 0},
                     kBackdropSize, 0, kWork);
    return go;
}

eng::ParticleSystem& waterDrop(eng::GameObject& go) {
    auto& ps = go.addComponent<eng::ParticleSystem>(
        eng::ParticleSystemDef{.maxParticles = 90,
                               .rateOverTime = 40.0f,
                               .startLifetime = {1.2f, 1.5f},
                               .startSpeed = {3.0f, 4.5f},
                               .direction = {0.0f, -1.0f},
                               .spreadAngle = 40.0f,
                               .startSize = {0.45f, 0.7f},
                               .sizeOverLifeEnd = 1.5f,
                               .colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0.4f}},
                               .gravityModifier = 0.6f,
                               .sprites = {kit::sprite("heli_water_drop")}});
    ps.setSortingLayer(kWork);
    ps.setOrderInLayer(9);
    return ps;
}

// The fire blow: the helicopter hovers over the burning house; its water puts the flames out.
void houseCloseUp(eng::Scene& s, CloseUps& c) {
    c.house = &closeUp(s, *c.houseOnfire, "house");
    kit::sizedSprite(s, c.house, "CloseHouse", "heli_burning_house", {2.0f, -2.3f, 0}, {7.6f, 7.6f}, 2,
                     kWork);
    c.fire1 =
        flames(s, *c.house, "fire1", {{0.4f, 1.2f, 0}, {3.8f, 1.5f, 0}, {1.0f, -1.6f, 0}}, 2.0f, 5, kWork);
    c.fire2 =
        flames(s, *c.house, "fire2", {{4.6f, -1.2f, 0}, {-0.6f, -3.6f, 0}, {3.0f, -3.9f, 0}}, 2.0f, 5, kWork);
    eng::GameObject& hover = s.createObject("fireHelli", c.house);
    hover.transform().setLocalPosition({1.6f, 4.0f, 0});
    hover.addComponent<eng::Animator>(kit::oneState("hover", {eng::AnimTrack::bob(0.12f, 1.0f)}))
        .setEnabled(false);
    c.fireHelli = &hover;
    Helicopter h = helicopterPicture(s, hover, "FireHeliBody", {0, 0, 0}, 0.9f, 6, kWork);
    c.heliDoor = &kit::worldSprite(s, h.body, "heliDoor", "heli_door", {0.2f, -0.25f, 0}, kWork, 8);
    eng::AnimState open{"open", {eng::AnimTrack::bob(0.55f, 2.0f, true).at(0.0f, 0.5f)}, false, 0.5f};
    c.heliDoor->addComponent<eng::Animator>(eng::AnimatorDef{.states = {open}}).setEnabled(false);
    c.waterPar = &s.createObject("waterPar", h.body);
    c.waterPar->transform().setLocalPosition({0.2f, -1.3f, 0});
    waterDrop(*c.waterPar);
    c.waterPar->setActive(false);
}

// The man rescue: the helicopter comes over the roof from the left and lowers its ladder to the man.
// The ladder shows only below the door (a mask): raised it is a short roll under the door, lowered it
// reaches the roof, and the man it carries up ends in the cabin.
//
// The building stands in the sky over the far town, its roof (kRoofY) high in the view and storeys of
// its wall below it down past every screen's bottom edge: the top of a tall building. The man is big
// enough to read (2.2 units, some 200 px at 1920 x 1080).
void roofCloseUp(eng::Scene& s, CloseUps& c) {
    c.manSave = &highCloseUp(s, *c.houseOnfire, "manSave");
    // The picture (358 x 589) drawn 7 x 11.5: its roof slab's top, 22 rows down, at kRoofY.
    constexpr float kRoofY = -3.2f;
    constexpr Vec2 kBuilding{7.0f, 11.5f};
    const float top = kRoofY + 22.0f / 589.0f * kBuilding.y;
    kit::sizedSprite(s, c.manSave, "CloseRoof", "heli_roof_building", {0.6f, top - kBuilding.y * 0.5f, 0},
                     kBuilding, 2, kWork);
    flames(s, *c.manSave, "RoofFlame", {{2.9f, kRoofY + 0.7f, 0}, {3.6f, kRoofY + 0.55f, 0}}, 1.4f, 7, kWork);
    c.papu =
        &kit::sizedSprite(s, c.manSave, "papu", "heli_man", {1.1f, kRoofY + 1.1f, 0}, {1.4f, 2.2f}, 6, kWork);
    c.heliReach = &s.createObject("heliReach", c.manSave);
    // As high over the roof as the ladder's reach (lowered to local y -6.6) puts its foot on the roof.
    c.heliReach->transform().setLocalPosition({-16.0f, kRoofY + 7.4f, 0});
    c.heliReach->transform().setLocalScale({0.8f, 0.8f, 1});
    // Children of the body, in this order: the rotors, the pilot, the door, the ladder's mask, the winch.
    Helicopter h = helicopterPicture(s, *c.heliReach, "ReachBody", {0, 0, 0}, 1.0f, 10, kWork);
    kit::worldSprite(s, h.body, "pilot", "fire_dino_1", {0.9f, 0.5f, 0}, kWork, 9)
        .transform()
        .setLocalScale({-0.5f, 0.5f, 1});
    kit::worldSprite(s, h.body, "door", "heli_door", {0.2f, -0.25f, 0}, kWork, 12);
    eng::GameObject& mask = s.createObject("LadderMask", h.body);
    mask.transform().setLocalPosition({0.5f, -4.6f, 0});
    mask.addComponent<eng::SpriteMask>(Vec2{3.0f, 8.4f});
    eng::GameObject& winch = kit::worldSprite(s, h.body, "winch", "heli_winch", {0.5f, -0.95f, 0}, kWork, 13);
    winch.addComponent<eng::Animator>(kit::oneState("wind", {eng::AnimTrack::spin(360.0f)}))
        .setEnabled(false);
    c.ladder = &s.createObject("ladder", c.heliReach);
    c.ladder->transform().setLocalPosition({0.5f, 1.0f, 0});
    eng::GameObject& rungs =
        kit::sizedSprite(s, c.ladder, "LadderRungs", "heli_ladder", {0, 2.1f, 0}, {0.9f, 7.4f}, 8, kWork);
    rungs.getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
}

}  // namespace

CloseUps buildCloseUps(eng::Scene& s, eng::GameObject& camera) {
    CloseUps c;
    c.houseOnfire = &s.createObject("houseOnfire", &camera);
    c.houseOnfire->transform().setLocalPosition({0, 0, 10.0f});
    houseCloseUp(s, c);
    roofCloseUp(s, c);
    c.particles = &s.createObject("particles", &camera);
    c.particles->transform().setLocalPosition({0, 1.0f, 10.0f});
    eng::ParticleSystem& burst =
        kit::fadingBurst(*c.particles, {"fire_confetti_1", "fire_confetti_2", "fire_confetti_3", "fire_star"},
                         50, 7.0f, 0.6f, 50);
    burst.setSortingLayer(kWork);
    c.particles->setActive(false);
    return c;
}

namespace {

eng::GameObject& hintHand(eng::Scene& s, eng::GameObject& button) {
    return kit::hintHand(s, button, button.name() + "Hand", kit::HandFrom::Above);
}

eng::GameObject& cover(eng::Scene& s, eng::GameObject& ui, const char* name, bool active) {
    eng::GameObject& go =
        kit::fillWindow(kit::panel(s, ui, name, eng::Color{0, 0, 0, 1}, {0, 0}, {1920, 1080}));
    go.setActive(active);
    return go;
}

}  // namespace

eng::GameObject& buildFlightArrows(eng::Scene& s, eng::GameObject& canvas, std::string name,
                                   HeliController& flight) {
    eng::GameObject& controls = s.createObject(std::move(name), &canvas);
    // Left and right for one hand, down and up (the higher) for the other; 210 px (70 dp on a small
    // phone), at least 80 px apart.
    struct Arrow {
        const char* picture;
        Vec2 at;
        kit::Edge corner;
    };
    const Arrow arrows[4] = {{"heli_arrow_left", {-840, -400}, kit::Edge::BottomLeft},
                             {"heli_arrow_right", {-550, -400}, kit::Edge::BottomLeft},
                             {"heli_arrow_up", {830, -255}, kit::Edge::BottomRight},
                             {"heli_arrow_down", {580, -420}, kit::Edge::BottomRight}};
    eng::GameObject* out[4] = {};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& b = kit::anchor(kit::button(s, controls, "OnDown_" + std::to_string(i),
                                                     arrows[i].picture, arrows[i].at, {210, 210}, nullptr),
                                         arrows[i].corner);
        kit::buttonOf(b).onPress().add([&flight, i] { flight.OnDown(i); });
        kit::buttonOf(b).onRelease().add([&flight, i] { i < 2 ? flight.OnUp1() : flight.OnUp2(); });
        out[i] = &b;
    }
    // The first flight's hint: a hand at the right arrow (the way to the fire, or to the stadium), gone
    // at the first press of an arrow.
    eng::GameObject& hand = hintHand(s, *out[1]);
    for (eng::GameObject* b : out) kit::buttonOf(*b).onPress().add([&hand] { hand.setActive(false); });
    controls.setActive(false);
    return controls;
}

Interface buildInterface(eng::Scene& s, HeliController& flight) {
    Interface ui;
    eng::GameObject& canvas = kit::canvas(s);
    ui.controls = &buildFlightArrows(s, canvas, "controls", flight);
    ui.tap =
        &kit::anchor(kit::button(s, canvas, "tap", "heli_water_button", {-720, -300}, {260, 260}, nullptr),
                     kit::Edge::BottomLeft);
    hintHand(s, *ui.tap);
    ui.tap->setActive(false);
    // Above the left arrows, clear of them: a press where it stood never steers the flight.
    ui.manSaved = &kit::anchor(
        kit::button(s, canvas, "manSaved", "heli_ladder_button", {-760, -40}, {260, 260}, nullptr),
        kit::Edge::BottomLeft);
    hintHand(s, *ui.manSaved);
    ui.manSaved->setActive(false);
    ui.backButton =
        &kit::anchor(kit::button(s, canvas, "forBack", "back_button", {-840, 440}, {160, 160}, nullptr),
                     kit::Edge::TopLeft);
    ui.backImage = &cover(s, canvas, "backImage", false);
    ui.blackImage = &cover(s, canvas, "blackImage", false);
    ui.bgback = &cover(s, canvas, "bgback", true);
    return ui;
}

}  // namespace heliScene

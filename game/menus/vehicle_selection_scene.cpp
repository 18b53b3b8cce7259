#include "engine/input/collider_button.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "game/core/hesitation_voice.h"
#include "game/menus/vehicle_selection.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

// A lock panel's line is said when it opens, and again after this long without a press.
constexpr float kLockedAgain = 6.0f;

// A hand that bobs above what it points at.
eng::GameObject& hand(eng::Scene& s, eng::GameObject& parent, const char* name, eng::Vec3 at) {
    eng::GameObject& h = kit::worldSprite(s, &parent, name, "pointing_hand", at, "Work", 20);
    h.getComponent<eng::SpriteRenderer>()->setSize({1.4f, 1.4f});
    h.transform().setLocalRotation(180.0f);
    eng::Tween::localMoveY(h, at.y + 0.4f, 0.45f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);
    h.setActive(false);
    return h;
}

// A stand on the lawn at `x`, with its light behind (off until chosen).
eng::GameObject& buildStand(eng::Scene& s, vehicleSelection& vs, int i, float x) {
    eng::GameObject& stand = s.createObject(std::string("Stand") + std::to_string(i));
    stand.transform().setPosition({x, -4.0f, 0});
    kit::worldSprite(s, &stand, "Base", "select_vehicle_stand", {0, 0, 0}, "Default", 2);
    s.createObject("Rim", &stand);
    s.createObject("Spot", &stand);
    eng::GameObject& light =
        kit::worldSprite(s, &stand, "Light", "select_stand_light", {0, 2.0f, 0}, "Default", 0);
    light.getComponent<eng::SpriteRenderer>()->setSize({4.4f, 4.4f});
    light.setActive(false);
    vs.vehicleStands.push_back(&stand);
    return stand;
}

// The four vehicles on their stands, the fire truck first; every one after it wears a padlock.
void buildVehicles(eng::Scene& s, vehicleSelection& vs) {
    struct Vehicle {
        const char* name;
        const char* picture;
        void (vehicleSelection::*choose)();
        eng::GameObject** field;
    };
    const Vehicle vehicles[] = {
        {"fireTruck", "select_fire_truck", &vehicleSelection::forFireTruck, &vs.fireTruck},
        {"car", "select_police_car", &vehicleSelection::forCarPolice, &vs.car},
        {"boat", "select_rescue_boat", &vehicleSelection::forBoat, &vs.boat},
        {"helicopter", "select_helicopter", &vehicleSelection::forHeli, &vs.helicopter},
    };
    eng::GameObject* locks[4] = {};
    float x = -7.2f;
    for (int i = 0; i < 4; ++i, x += 4.8f) {
        const Vehicle& v = vehicles[i];
        eng::GameObject& vehicle = s.createObject(v.name, &buildStand(s, vs, i, x));
        vehicle.transform().setLocalPosition({0, 1.3f, 0});
        kit::worldSprite(s, &vehicle, "Body", v.picture, {0, 0, 0}, "Default", 5);
        vehicle.addComponent<eng::BoxCollider2D>(eng::Vec2{3.4f, 2.4f});
        auto op = v.choose;
        vehicle.addComponent<eng::ColliderButton>().addListener([&vs, op] { (vs.*op)(); });
        *v.field = &vehicle;
        if (i > 0) {
            eng::GameObject& lock =
                kit::worldSprite(s, &vehicle, "Lock", "lock_mark", {0, 0.2f, 0}, "Default", 8);
            lock.getComponent<eng::SpriteRenderer>()->setSize({1.5f, 1.5f});
            locks[i] = &lock;
        }
    }
    vs.lockCar = locks[1];
    vs.lockCar->setName("lockCar");
    vs.boatLock = locks[2];
    vs.boatLock->setName("boatLock");
    vs.heliLock = locks[3];
    vs.heliLock->setName("heliLock");
}

// The back button and the three lock panels, each saying why again when the child waits.
void buildInterface(eng::Scene& s, vehicleSelection& vs) {
    eng::GameObject& ui = kit::canvas(s);
    kit::anchor(
        kit::button(s, ui, "forBack", "back_button", {-860, 440}, {160, 160}, [&vs] { vs.forBack(); }),
        kit::Edge::TopLeft);
    vs.UnlockPanel =
        &kit::dismissableCard(s, ui, "UnlockPanel", "select_lock_panel_police_car", {0, 80}, {720, 552});
    vs.boatPanel =
        &kit::dismissableCard(s, ui, "boatPanel", "select_lock_panel_rescue_boat", {0, 80}, {720, 552});
    vs.heliPanel =
        &kit::dismissableCard(s, ui, "heliPanel", "select_lock_panel_helicopter", {0, 80}, {720, 552});
    for (eng::GameObject* panel : {vs.UnlockPanel, vs.boatPanel, vs.heliPanel}) {
        auto& again = panel->addComponent<HesitationVoice>();
        again.voice = vehicleSelection::kLockedVoice;
        again.delay = kLockedAgain;
    }
}

}  // namespace

// Scene 1: four stands on the lawn, each with its light behind and its vehicle on top; the fire truck
// first, from the left. Locked vehicles wear a padlock; tapping one shows its lock panel.
void buildVehicleSelection(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = true});
    kit::backdrop(s, "selection_background");

    auto& vs = s.createObject("vehicleSelection").addComponent<vehicleSelection>();
    vs.x = 3;

    buildVehicles(s, vs);
    vs.handAsst = &hand(s, *vs.fireTruck, "handAsst", {0, 2.3f, 0});
    vs.policeHandAss = &hand(s, *vs.car, "policeHandAss", {0, 2.3f, 0});
    vs.boathandAss = &hand(s, *vs.boat, "boathandAss", {0, 2.3f, 0});
    vs.helihandAss = &hand(s, *vs.helicopter, "helihandAss", {0, 2.3f, 0});
    buildInterface(s, vs);
}

// Scene 14: the helicopter missions. The fire blow (a fire truck at a burning house, then the view
// inside it) or the man rescue (a man on a burning roof) opens the scene; the pilot boards at the
// station, the child flies along the town to the burning house, does the task in a close-up, flies the
// leg again and lands back at the station.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "game/core/smooth_follow_2d.h"
#include "game/driving/driving_pieces.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_main.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/heli/on_heli_collison.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace heliScene {

using eng::Vec2;
using eng::Vec3;

namespace {

// Each state holds a single track, and both rotors use the same three state names, so one state
// name fits the main and the tail rotor alike. A new Animator starts in "tyreidle".
std::shared_ptr<const eng::AnimatorDef> rotorStates(eng::AnimTrack forward, eng::AnimTrack back,
                                                    eng::AnimTrack idle) {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states = {{"tyreforward", {forward}, true, 0.0f},
                   {"tyreback", {back}, true, 0.0f},
                   {"tyreidle", {idle}, true, 0.0f}};
    def->defaultState = "tyreidle";
    return def;
}

// The main rotor flickers (it narrows and widens about a rest width of 0.6), the tail rotor turns.
const std::shared_ptr<const eng::AnimatorDef>& mainRotorStates() {
    // Built on the first call and then shared by every helicopter of the scene, the flown one, the
    // two at the station and the two close-ups, so a change here shows in all of them.
    static const auto def =
        rotorStates(eng::AnimTrack::squash({0.65f, 0.0f}, 0.1f), eng::AnimTrack::squash({0.65f, 0.0f}, 0.13f),
                    eng::AnimTrack::squash({0.6f, 0.0f}, 0.2f));
    return def;
}
const std::shared_ptr<const eng::AnimatorDef>& tailRotorStates() {
    // The sign sets the direction: forward and back spin opposite ways at 900, and idle turns the
    // forward way at two thirds of that speed.
    static const auto def = rotorStates(eng::AnimTrack::spin(-900.0f), eng::AnimTrack::spin(900.0f),
                                        eng::AnimTrack::spin(-600.0f));
    return def;
}

}  // namespace

// The result follows the order of `at`, and an empty `at` gives an empty list. Only the house
// close-up keeps it, as fire1 and fire2; elsewhere the flames are reached through `parent`.
std::vector<eng::GameObject*> flames(eng::Scene& s, eng::GameObject& parent, const std::string& prefix,
                                     const std::vector<Vec3>& at, float size, int order, const char* layer) {
    static const auto flicker = kit::oneState("flicker", {eng::AnimTrack::squash({0.12f, 0.18f}, 0.45f)});
    const char* pictures[] = {"fire_flame_1", "fire_flame_2", "fire_flame_3"};
    std::vector<eng::GameObject*> out;
    for (size_t i = 0; i < at.size(); ++i) {
        // The pictures repeat after three, so the five flames of the burning room use 1, 2, 3, 1,
        // 2. `size` is the height: 2.0 gives a flame 1.6 wide and 2.0 tall.
        eng::GameObject& f = kit::sizedSprite(s, &parent, prefix + "_" + std::to_string(i), pictures[i % 3],
                                              at[i], {size * 0.8f, size}, order, layer);
        f.addComponent<eng::Animator>(flicker);
        out.push_back(&f);
    }
    return out;
}

// Centred on the set's own origin. Callers give the set's other pictures higher orders than
// `order`, or the backdrop would cover them.
eng::GameObject& backdrop(eng::Scene& s, eng::GameObject& set, int order, const char* layer) {
    return kit::sizedSprite(s, &set, set.name() + "_backdrop", "heli_street_backdrop", {0, 0, 0},
                            kBackdropSize, order, layer);
}

Helicopter helicopterPicture(eng::Scene& s, eng::GameObject& parent, std::string name, Vec3 at, float scale,
                             int order, const char* layer) {
    Helicopter h;
    // The rotors are children of the body, so `scale` shrinks their offsets too: at 0.6 the main
    // rotor sits 0.27 right of the body's centre instead of 0.45.
    h.body = &kit::worldSprite(s, &parent, std::move(name), "helicopter_body", at, layer, order);
    h.body->transform().setLocalScale({scale, scale, 1});
    h.mainRotor = &kit::worldSprite(s, h.body, "main_rotor", "helicopter_main_rotor", {0.4531f, 0.9453f, 0},
                                    layer, order + 1);
    h.mainRotor->transform().setLocalScale({0.6f, 1, 1});
    h.mainRotor->addComponent<eng::Animator>(mainRotorStates());
    h.tailRotor = &kit::worldSprite(s, h.body, "tail_rotor", "helicopter_tail_rotor", {-1.9531f, 0.4453f, 0},
                                    layer, order + 1);
    h.tailRotor->addComponent<eng::Animator>(tailRotorStates());
    return h;
}

namespace {

// Both stations have the same type, so swapping the two arguments would still compile. The
// take-off fills heli, wing1 and wing2, the landing heli2, wing11 and wing22. The landing's root
// is not passed here; wireRescue hands it to the rescue contact.
void wireDirector(HeliMain& d, const std::vector<eng::SkyMaterial>& skies, const Openings& o,
                  const Station& takeOff, const Station& landing, const Flight& f, const CloseUps& c,
                  const Interface& ui) {
    d.HouseScene = o.houseScene;
    d.truck = o.truck;
    d.fighter = o.fighter;
    d.HouseInside = o.houseInside;
    // The one cover that buildInterface leaves active, so the scene starts behind it.
    d.bgback = ui.bgback;
    d.parti = o.water;
    d.RoofTop = o.roofTop;
    d.TakingOff = takeOff.root;
    d.heli = takeOff.heli;
    d.helicopter = takeOff.helicopter;
    d.wing1 = takeOff.wing1;
    d.wing2 = takeOff.wing2;
    d.Dino1 = takeOff.dino;
    d.heli2 = landing.heli;
    d.helicopter2 = landing.helicopter;
    d.wing11 = landing.wing1;
    d.wing22 = landing.wing2;
    d.Dino2 = landing.dino;
    d.controls = ui.controls;
    d.helli = f.helli;
    d.bg = f.bg;
    d.buildings = f.buildings;
    d.set = f.set;
    d.houseFire = f.houseFire;
    // The contacts' first cover (onHeliCollison.backImage) is the one the landing takes off.
    d.blackImage = ui.backImage;
    d.particles = c.particles;
    d.skybox = skies;
}

void wireRescue(onHeliCollison& r, const Station& landing, const Flight& f, const CloseUps& c,
                const Interface& ui) {
    r.backImage = ui.backImage;
    r.house = c.house;
    r.control = ui.controls;
    r.heli = f.helli;
    r.bg = f.bg;
    r.building = f.buildings;
    r.fireHelli = c.fireHelli;
    r.heliDoor = c.heliDoor;
    r.waterPar = c.waterPar;
    r.fire1 = c.fire1;
    r.fire2 = c.fire2;
    r.tap = ui.tap;
    r.manSaved = ui.manSaved;
    // Not the cover in the director's field of the same name, which holds ui.backImage.
    r.blackImage = ui.blackImage;
    r.landing = landing.root;
    // The parent of both close-ups: `house` and `manSave` are inactive under it until their task,
    // while this object itself starts active.
    r.houseOnfire = c.houseOnfire;
    r.manSave = c.manSave;
    r.heliReach = c.heliReach;
    r.ladder = c.ladder;
    r.papu = c.papu;
    // buildInterface adds no action to the two task buttons; they get it here. The listeners hold
    // `r` by reference, so the rescue component must live as long as the buttons can be pressed.
    kit::buttonOf(*ui.tap).addListener([&r] { r.forMoveHelli(); });
    kit::buttonOf(*ui.manSaved).addListener([&r] { r.saveManButton(); });
}

}  // namespace

}  // namespace heliScene

// The order follows the handles: the close-ups and the landing need the camera as parent, the
// arrows need the flight's controller, and the wiring needs everything. The structs are locals
// that only carry pointers, so listeners must capture the components and not these structs.
void buildHeliMission(eng::Scene& s) {
    using namespace heliScene;
    addSceneBasics(s, PanelButtons{.home = true, .retry = true});
    std::vector<eng::SkyMaterial> skies = buildSky(s);
    // At z -10, so that the camera's children placed at local z 10 come out at world z 0, level
    // with the other sets.
    eng::GameObject& camera = kit::camera(s, kCameraSize, {kOpeningAt.x, kOpeningAt.y, -10.0f});
    HeliMain& director = camera.addComponent<HeliMain>();
    // Starts disabled because the camera has to stay at y 40 for the openings, while the flown
    // helicopter waits down at y -4.5.
    camera.addComponent<SmoothFollow2D>().setEnabled(false);
    Openings openings = buildOpenings(s);
    Station takeOff = buildTakeOff(s);
    Flight flight = buildFlight(s);
    CloseUps closeUps = buildCloseUps(s, camera);
    Station landing = buildLanding(s, camera);
    Interface ui = buildInterface(s, *flight.controller);
    kit::buttonOf(*ui.backButton).addListener([&director] { director.forBack(); });
    wireDirector(director, skies, openings, takeOff, landing, flight, closeUps, ui);
    // The contact goes on the same object as the trigger collider that buildFlight made, and is
    // added only now that all it refers to exists.
    wireRescue(flight.rescueArea->addComponent<onHeliCollison>(), landing, flight, closeUps, ui);
}

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/hesitation_voice.h"
#include "game/core/truck_control.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/workshop/fuel_drag.h"
#include "game/workshop/temp_parti_col.h"
#include "game/workshop/wash_pieces.h"
#include "game/workshop/washcol.h"
#include "game/workshop/washing.h"

namespace {

constexpr float kScale = 1.6f;  // vehicles drawn bigger than the art's own scale
constexpr int kToolLayer = 9;   // tools are out of the foam's way

using namespace washScene;

// ---- Small builders ----

std::shared_ptr<const eng::AnimatorDef> tyreAnimations() {
    static const auto def = [] {
        eng::AnimatorDef d;
        d.states.push_back({.name = "tyreforward", .tracks = {eng::AnimTrack::spin(-540.0f)}, .loop = true});
        d.states.push_back({.name = "tyreback", .tracks = {eng::AnimTrack::spin(540.0f)}, .loop = true});
        return std::make_shared<const eng::AnimatorDef>(std::move(d));
    }();
    return def;
}

// A particle effect on the "Drag" sorting layer, with the first of `sprites` that the art has (all of
// them when there are several).
eng::ParticleSystem& effect(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 at,
                            eng::ParticleSystemDef d, std::initializer_list<const char*> sprites) {
    eng::GameObject& go = s.createObject(std::move(name), parent);
    go.transform().setLocalPosition(at);
    d.sprites.clear();
    for (const char* n : sprites) {
        if (const eng::Sprite* sp = kit::sprite(n)) d.sprites.push_back(sp);
    }
    auto& ps = go.addComponent<eng::ParticleSystem>(std::move(d));
    ps.setSortingLayer("Drag");
    return ps;
}

// A hint that draws the eye: gently bobbing. Starts hidden.
eng::GameObject& hint(eng::Scene& s, std::string name, std::string_view sprite, eng::Vec3 at,
                      float rotation = 0.0f, bool alongX = false) {
    eng::GameObject& go = kit::worldSprite(s, nullptr, std::move(name), sprite, at, "Drag", 80);
    go.transform().setLocalRotation(rotation);
    go.addComponent<eng::Animator>(kit::oneState("bob", {eng::AnimTrack::bob(0.25f, 0.8f, alongX)}));
    go.setActive(false);
    return go;
}

// ---- The pieces of the scene ----

struct Backgrounds {
    eng::GameObject* normalBg;
    std::vector<eng::GameObject*> forBg;  // the boat's dock
};

Backgrounds backgrounds(eng::Scene& s) {
    eng::GameObject& normalBg =
        kit::worldSprite(s, nullptr, "normalBg", "wash_background", {0, 0, 0}, "Default", -100);
    normalBg.setActive(false);
    eng::GameObject& dock =
        kit::worldSprite(s, nullptr, "dockBg", "wash_dock_background", {0, 0, 0}, "Default", -100);
    dock.setActive(false);
    // The water's picture continues 300 rows below its 420 (and 70 above): its middle stays at y -3.98.
    constexpr float kMiddleY = -3.98f, kBelowMiddle = (300.0f - 70.0f) * 0.5f / 128.0f;
    eng::GameObject& water = kit::worldSprite(s, nullptr, "dockWater", "wash_dock_water_front",
                                              {0, kMiddleY - kBelowMiddle, 0}, "Default", 40);
    water.setActive(false);
    return {&normalBg, {&dock, &water}};
}

// The vehicle's first child "dirtSpots": one Washcol a mud blob, each with two more foam pictures.
void dirtSpots(eng::Scene& s, eng::GameObject& car, const WashVehicle& wash) {
    eng::GameObject& holder = s.createObject("dirtSpots", &car);
    for (size_t i = 0; i < wash.spots.size(); ++i) {
        const eng::Vec2 p = wash.spots[i];
        eng::GameObject& spot = kit::worldSprite(s, &holder, "spot_" + std::to_string(i), "wash_foam_1",
                                                 {p.x, p.y, 0}, "Default", 5);
        spot.setTag("bubble");
        spot.addComponent<eng::BoxCollider2D>(eng::Vec2{0.9f, 0.9f});
        kit::worldSprite(s, &spot, "foam_a", "wash_foam_2", {0.3f, 0.2f, 0}, "Default", 6)
            .transform()
            .setLocalScale({0.7f, 0.7f, 1});
        kit::worldSprite(s, &spot, "foam_b", "wash_foam_3", {-0.3f, -0.15f, 0}, "Default", 6)
            .transform()
            .setLocalScale({0.6f, 0.6f, 1});
        spot.addComponent<Washcol>();
    }
}

// The helicopter's rotors: the main one squashes on a preset tween (heliFan), the tail one spins.
eng::GameObject& rotors(eng::Scene& s, eng::GameObject& heli) {
    eng::GameObject& fan =
        kit::worldSprite(s, &heli, "heliFan", "helicopter_main_rotor", {0.4531f, 0.9453f, 0}, "Default", 3);
    fan.addComponent<eng::TweenPreset>([](eng::GameObject& o) {
        return eng::Tween::scaleX(o, 0.25f, 0.08f).ease(eng::Ease::Linear).loops(-1, eng::LoopType::Yoyo);
    });
    eng::GameObject& tail = kit::worldSprite(s, &heli, "tail_rotor", "helicopter_tail_rotor",
                                             {-1.9531f, 0.4453f, 0}, "Default", 3);
    tail.addComponent<eng::Animator>(kit::oneState("spin", {eng::AnimTrack::spin(720.0f)}));
    return fan;
}

struct Vehicle {
    eng::GameObject* car;
    eng::GameObject* mud;
    eng::GameObject* heliFan;  // the helicopter only
};

// One vehicle, hidden, where it comes in from: dirt spots, body, wheels, rotors and mud overlay.
Vehicle vehicle(eng::Scene& s, const WashVehicle& wash) {
    eng::GameObject& car = s.createObject(wash.key);
    car.transform().setLocalPosition(wash.start);
    car.transform().setLocalScale({kScale, kScale, 1});
    car.setActive(false);
    dirtSpots(s, car, wash);

    eng::GameObject& body = kit::worldSprite(s, &car, "body", wash.body, {0, 0, 0}, "Default", 1);
    auto& parts = car.addComponent<AnimatorController>();
    auto& tyres = car.addComponent<TruckControl>();
    for (size_t i = 0; i < wash.wheels.size(); ++i) {
        eng::GameObject& wheel = kit::worldSprite(s, &car, "wheel_" + std::to_string(i), wash.wheel,
                                                  {wash.wheels[i].dx, wash.wheels[i].dy, 0}, "Default", 2);
        kit::stoppedAnimator(wheel, tyreAnimations());
        tyres.Tyres.push_back(&wheel);
    }
    if (wash.bobAmplitude > 0.0f) {
        kit::stoppedAnimator(body,
                             kit::oneState("idle", {eng::AnimTrack::bob(wash.bobAmplitude, wash.bobPeriod)}));
        parts.Items.push_back(&body);
    }
    eng::GameObject* fan = wash.rotors ? &rotors(s, car) : nullptr;
    const std::string mudName = std::string(wash.key) + "_mud";
    eng::GameObject& mud = kit::worldSprite(s, &car, mudName, mudName, {0, 0, 0}, "Default", 4);
    return {&car, &mud, fan};
}

struct Sprayer {
    eng::GameObject* foamer;
    FuelDrag* drag;
};

// The foam sprayer, waiting off screen on the right. Children by position, as FuelDrag and Washing
// reach for them: 1 the stream, 3 the drops, 5 the foam that reaches the spots.
Sprayer foamSprayer(eng::Scene& s) {
    eng::GameObject& foamer =
        kit::worldSprite(s, nullptr, "foamer", "wash_spray_gun", {14.0f, Washing::kSprayerY, 0}, "Drag", 30);
    foamer.setLayer(kToolLayer);
    foamer.addComponent<eng::BoxCollider2D>(eng::Vec2{2.6f, 2.0f}).setEnabled(false);
    auto& drag = foamer.addComponent<FuelDrag>();
    drag.isfoam = true;
    s.createObject("grip", &foamer);
    kit::worldSprite(s, &foamer, "stream", "wash_spray_stream", {-2.6f, 0.3f, 0}, "Drag", 29)
        .setActive(false);
    s.createObject("nozzle", &foamer).transform().setLocalPosition({-1.1f, 0.3f, 0});
    effect(s, &foamer, "drops", {-1.2f, 0.2f, 0}, kSprayDrops, {"wash_foam_drop"});
    s.createObject("tank", &foamer);
    auto& foam = effect(s, &foamer, "foam", {-1.3f, 0.3f, 0}, kFoamJet, {"wash_foam_1"});
    auto& splash = effect(s, nullptr, "OnCol", {0, 0, 0}, kFoamSplash, {"wash_foam_drop"});
    foam.gameObject().addComponent<TempPartiCol>().OnCol = &splash;
    return {&foamer, &drag};
}

struct Brush {
    eng::GameObject* brush;
    FuelDrag* drag;
    eng::ParticleSystem* bubbles;
    eng::ParticleSystem* bubbles2;
};

// The brush, hidden off screen on the left, with its soap bubbles. Child 0 is its contact object
// "Brushcol", shown while held.
Brush brush(eng::Scene& s) {
    eng::GameObject& brush = kit::worldSprite(s, nullptr, "Brush", "wash_brush", {-12.0f, 0, 0}, "Drag", 30);
    brush.transform().setLocalScale({1.2f, 1.2f, 1});
    brush.setLayer(kToolLayer);
    brush.addComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 3.6f}).setEnabled(false);
    eng::GameObject& contact = s.createObject("Brushcol", &brush);
    contact.addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 3.4f});
    contact.setActive(false);
    kit::stoppedAnimator(brush, kit::oneState("idle", {eng::AnimTrack::walk(8.0f, 0.05f, 0.3f)}));
    auto& drag = brush.addComponent<FuelDrag>();
    brush.setActive(false);
    auto& bubbles = effect(s, nullptr, "bubbles", {0, 0, 0}, kBubbles, {"wash_bubble"});
    auto& bubbles2 = effect(s, nullptr, "bubbles2", {0, 0, 0}, kBigBubbles, {"wash_bubble"});
    return {&brush, &drag, &bubbles, &bubbles2};
}

struct Hints {
    eng::GameObject* indifoam;
    eng::GameObject* indirt;
    eng::GameObject* indilt;
    eng::GameObject* indibrush;
    eng::GameObject* inditruck;
};

// The hand says "take it", the arrow says where to go.
Hints hints(eng::Scene& s) {
    Hints h{};
    h.indifoam = &hint(s, "indifoam", "assembly_hint_hand", {7.3f, -4.4f, 0});
    h.indirt = &hint(s, "indirt", "assembly_hint_arrow", {3.6f, -2.2f, 0}, 165.0f, true);
    h.indilt = &hint(s, "indilt", "assembly_hint_hand", {-6.6f, -2.9f, 0});
    h.indibrush = &hint(s, "indibrush", "assembly_hint_arrow", {-3.8f, 2.6f, 0}, 0.0f, true);
    h.inditruck = &hint(s, "inditruck", "assembly_hint_arrow", {0, 3.2f, 0}, -90.0f);
    return h;
}

struct Finale {
    eng::GameObject* smoke;
    eng::GameObject* winPar;
};

Finale finale(eng::Scene& s) {
    eng::GameObject& smoke =
        effect(s, nullptr, "smoke", {-3.9f, -2.2f, 0}, kSmoke, {"wash_smoke_puff"}).gameObject();
    smoke.setActive(false);
    eng::GameObject& win =
        effect(s, nullptr, "winPar", {0, 4.0f, 0}, kConfetti,
               {"fire_confetti_1", "fire_confetti_2", "fire_confetti_3", "fire_confetti_4"})
            .gameObject();
    win.setActive(false);
    return {&smoke, &win};
}

// Every field the wash's scripts share across the pieces, in one place.
void wire(Washing& w, const Backgrounds& bg, const std::vector<Vehicle>& cars, const Sprayer& sprayer,
          const Brush& brush, const Hints& h, const Finale& end) {
    w.bubbles = brush.bubbles;
    w.bubbles2 = brush.bubbles2;
    w.foamer = sprayer.foamer;
    w.Brusher = brush.brush;
    w.indirt = h.indirt;
    w.indilt = h.indilt;
    w.indibrush = h.indibrush;
    w.indifoam = h.indifoam;
    w.inditruck = h.inditruck;
    for (const Vehicle& v : cars) {
        w.truckp.push_back(v.car);
        w.dirt.push_back(v.mud);
    }
    w.forBg = bg.forBg;
    w.smoke = end.smoke;
    w.heliFan = cars[Washing::kHelicopter].heliFan;
    w.normalBg = bg.normalBg;
    w.winPar = end.winPar;

    sprayer.drag->indi1 = h.indifoam;
    sprayer.drag->indi2 = h.indirt;
    brush.drag->indi1 = h.indilt;
    brush.drag->indi2 = h.indibrush;
}

// Each tool speaks its stage's hint once its stage has begun (its collider takes the finger) and until
// its last spot is done: voice 35 ("Drag the foam onto the dirty spots!"), then voice 36 (the brush).
void spokenHints(Washing& w) {
    for (auto [tool, done, voice] :
         {std::tuple{w.foamer, &w.first, 35}, std::tuple{w.Brusher, &w.second, 36}}) {
        const eng::Collider* area = tool->getComponent<eng::Collider>();
        auto& hint = tool->addComponent<HesitationVoice>();
        hint.voice = voice;
        hint.applies = [area, done = done] { return !*done && area->enabled(); };
    }
}

}  // namespace

// Scene 16: the wash. The dirty vehicle drives (sails, flies) in; the foam sprayer comes from the right,
// the brush from the left once every spot is foamed.
void buildVehicleWash(eng::Scene& s) {
    kit::camera(s);
    addSceneBasics(s, PanelButtons{});
    auto& director = s.find("Main Camera")->addComponent<Washing>();

    const Backgrounds bg = backgrounds(s);
    std::vector<Vehicle> cars;
    for (const WashVehicle& wash : washVehicles()) cars.push_back(vehicle(s, wash));
    const Sprayer sprayer = foamSprayer(s);
    const Brush scrub = brush(s);
    const Hints h = hints(s);
    const Finale end = finale(s);
    wire(director, bg, cars, sprayer, scrub, h, end);
    spokenHints(director);
}

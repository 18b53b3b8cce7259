/*
 * Builds the whole wash scene in advance and hands pointers to its parts to the Washing component
 * on the main camera. Vehicles come from a table and pass through one loop, where the row index
 * picks the moving parts; the helpers above it supply animators, particle effects and hints. Much
 * of it starts inactive or with its collider or animator switched off, waiting for other code to
 * turn it on. Creation order matters: the sprayer's and brush's children are known by index, and
 * the two vehicle lists in Washing are filled in step.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/truck_control.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/workshop/fuel_drag.h"
#include "game/workshop/temp_parti_col.h"
#include "game/workshop/washcol.h"
#include "game/workshop/washing.h"

namespace {

constexpr float kScale = 1.6f;  // vehicles drawn bigger than the art's own scale
constexpr int kToolLayer = 9;   // tools are out of the foam's way

struct Wheel {
    // Offset from the vehicle's centre before kScale is applied: a dx of 1.2656 ends up about 2.02
    // units away in the scene.
    float dx, dy;
};

struct WashVehicle {
    // Also the stem of the mud picture's name, so it has to match the art.
    const char* key;
    const char* body;
    eng::Vec3 start;  // where it comes in from
    std::vector<Wheel> wheels;
    // Read only inside the wheel loop, so a vehicle without wheels never uses it.
    const char* wheel;
    std::array<eng::Vec2, 6> spots;  // the mud blobs of <key>_mud, from the vehicle's centre
};

// Built on the first call and kept for the program's life. The order of rows is part of the
// contract: buildVehicleWash tests the index, with 0 and 1 as road vehicles, 2 as the boat and 3
// as the helicopter. A row inserted in the middle would give the later ones the wrong motion.
const std::vector<WashVehicle>& vehicles() {
    static const std::vector<WashVehicle> v = {
        {"fire_truck",
         "fire_truck_body",
         {-16.0f, -0.6f, 0},
         {{-1.0781f, -0.75f}, {1.2656f, -0.75f}},
         "fire_truck_wheel",
         {{{-1.58f, -0.48f},
           {-0.30f, -0.02f},
           {0.49f, -0.50f},
           {1.52f, -0.45f},
           {-0.92f, 0.45f},
           {1.79f, 0.02f}}}},
        {"police_car",
         "police_car_body",
         {-16.0f, -0.87f, 0},
         {{-1.1094f, -0.5781f}, {1.0938f, -0.5781f}},
         "police_car_wheel",
         {{{-1.67f, -0.42f},
           {-0.48f, -0.40f},
           {0.39f, -0.64f},
           {1.58f, -0.50f},
           {-0.16f, 0.39f},
           {-1.36f, -0.07f}}}},
        {"rescue_boat",
         "rescue_boat",
         {-16.0f, -0.8f, 0},
         {},
         "",
         {{{-1.41f, -0.89f},
           {0.02f, -0.94f},
           {1.13f, -0.79f},
           {-0.34f, -0.16f},
           {0.81f, -0.24f},
           {1.88f, -0.24f}}}},
        {"helicopter",
         "helicopter_body",
         {-16.0f, 2.5f, 0},
         {},
         "",
         {{{-0.19f, -0.54f},
           {0.77f, -0.60f},
           {1.56f, -0.45f},
           {-0.92f, 0.05f},
           {0.16f, -0.21f},
           {-1.74f, 0.18f}}}},
    };
    return v;
}

// One read-only definition shared by every wheel of every vehicle, so a change here affects them
// all. The two states differ only in the sign of the spin.
std::shared_ptr<const eng::AnimatorDef> tyreAnimations() {
    static const auto def = [] {
        eng::AnimatorDef d;
        d.states.push_back({"tyreforward", {eng::AnimTrack::spin(-540.0f)}, true, 0.0f});
        d.states.push_back({"tyreback", {eng::AnimTrack::spin(540.0f)}, true, 0.0f});
        return std::make_shared<const eng::AnimatorDef>(std::move(d));
    }();
    return def;
}

// Gives the object its own one-state animator and switches it off at once, so the track does not
// run until something enables the component. Use it for motion that must wait; hint and the tail
// rotor build theirs by hand because those stay enabled.
eng::Animator& addAnimator(eng::GameObject& go, eng::AnimTrack track) {
    eng::AnimatorDef d;
    d.states.push_back({"idle", {std::move(track)}, true, 0.0f});
    auto& a = go.addComponent<eng::Animator>(std::move(d));
    a.setEnabled(false);
    return a;
}

// The position is local to the parent. The definition is taken by value, so filling in the sprite
// leaves the caller's copy alone.
eng::ParticleSystem& effect(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 at,
                            eng::ParticleSystemDef d, std::string_view sprite) {
    eng::GameObject& go = s.createObject(std::move(name), parent);
    go.transform().setLocalPosition(at);
    // A sprite that can't be found leaves the definition's own list as it was, instead of putting
    // a null in it.
    if (const eng::Sprite* sp = kit::sprite(sprite)) d.sprites = {sp};
    auto& ps = go.addComponent<eng::ParticleSystem>(std::move(d));
    ps.setSortingLayer("Drag");
    return ps;
}

// A one-shot puff: the continuous rate is zero, so all particles come from the single burst at
// time 0. Callers may override fields afterwards, as the confetti does.
eng::ParticleSystemDef burst(int count, float speed, float size) {
    eng::ParticleSystemDef d;
    // Room for two bursts, since particles can live 1.2 while the system lasts 0.5 and a replay
    // may overlap the previous puff. A count of 8 reserves 16.
    d.maxParticles = count * 2;
    d.looping = false;
    d.playOnAwake = false;
    d.duration = 0.5f;
    d.rateOverTime = 0.0f;
    d.bursts = {{0.0f, count}};
    d.startLifetime = {0.6f, 1.2f};
    // The slowest particle gets 40% of the given speed and the smallest 60% of the given size:
    // burst(8, 2.0f, 0.5f) yields speeds 0.8 to 2 and sizes 0.3 to 0.5.
    d.startSpeed = {speed * 0.4f, speed};
    d.spreadAngle = 360.0f;
    d.startSize = {size * 0.6f, size};
    d.gravityModifier = -0.05f;
    d.colorOverLife = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    return d;
}

// A hint that draws the eye: gently bobbing.
eng::GameObject& hint(eng::Scene& s, std::string name, std::string_view sprite, eng::Vec3 at,
                      float rotation = 0.0f, bool alongX = false) {
    eng::GameObject& go = kit::worldSprite(s, nullptr, std::move(name), sprite, at, "Drag", 80);
    go.transform().setLocalRotation(rotation);
    eng::AnimatorDef d;
    d.states.push_back({"bob", {eng::AnimTrack::bob(0.25f, 0.8f, alongX)}, true, 0.0f});
    go.addComponent<eng::Animator>(std::move(d));
    // The object is hidden while its animator stays enabled, so making it active is enough to show
    // it bobbing.
    go.setActive(false);
    return go;
}

}  // namespace

// Scene 16: the wash. The dirty vehicle drives (sails, flies) in; the foam sprayer comes from the right,
// the brush from the left once every spot is foamed.
void buildVehicleWash(eng::Scene& s) {
    kit::camera(s);
    addSceneBasics(s, PanelButtons{});
    // The result of find is used unchecked, so the camera has to be set up before this line.
    auto& w = s.find("Main Camera")->addComponent<Washing>();

    eng::GameObject& normalBg =
        kit::worldSprite(s, nullptr, "normalBg", "wash_background", {0, 0, 0}, "Default", -100);
    // This background and the dock share one position and sorting order, so both start hidden and
    // the choice between them is left to later.
    normalBg.setActive(false);
    w.normalBg = &normalBg;
    eng::GameObject& dock =
        kit::worldSprite(s, nullptr, "dockBg", "wash_dock_background", {0, 0, 0}, "Default", -100);
    dock.setActive(false);
    // Order 40 puts the water in front of all the vehicle parts, which use orders 1 to 6 on the
    // same layer, so it can cover the bottom of the hull.
    eng::GameObject& water =
        kit::worldSprite(s, nullptr, "dockWater", "wash_dock_water_front", {0, -3.98f, 0}, "Default", 40);
    water.setActive(false);
    w.forBg = {&dock, &water};

    const auto& washes = vehicles();
    for (size_t v = 0; v < washes.size(); ++v) {
        const WashVehicle& wash = washes[v];
        eng::GameObject& car = s.createObject(wash.key);
        car.transform().setLocalPosition(wash.start);
        car.transform().setLocalScale({kScale, kScale, 1});
        // Hides the whole vehicle, children included, until it is activated.
        car.setActive(false);

        eng::GameObject& holder = s.createObject("dirtSpots", &car);
        for (size_t i = 0; i < wash.spots.size(); ++i) {
            const eng::Vec2 p = wash.spots[i];
            // The vehicle's scale applies to the spots too: the fire truck's first one, at -1.58,
            // -0.48, lies about 2.53 left of and 0.77 below the centre, and its 0.9 collider spans
            // 1.44. Orders 5 and 6 keep foam above the mud at 4.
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

        eng::GameObject& body = kit::worldSprite(s, &car, "body", wash.body, {0, 0, 0}, "Default", 1);
        auto& parts = car.addComponent<AnimatorController>();
        // Stays with an empty tyre list on the boat and the helicopter, which have no wheels.
        auto& tyres = car.addComponent<TruckControl>();
        for (size_t i = 0; i < wash.wheels.size(); ++i) {
            eng::GameObject& wheel =
                kit::worldSprite(s, &car, "wheel_" + std::to_string(i), wash.wheel,
                                 {wash.wheels[i].dx, wash.wheels[i].dy, 0}, "Default", 2);
            // Disabled at first, so the wheels stand still until their animator is switched on.
            wheel.addComponent<eng::Animator>(tyreAnimations()).setEnabled(false);
            tyres.Tyres.push_back(&wheel);
        }
        // Only the body bobs. The wheels are its siblings, not its children, so they stay level
        // while a road vehicle shakes by 0.03; the boat rocks by 0.08. The helicopter gets no
        // entry in Items.
        if (v == 2) {
            addAnimator(body, eng::AnimTrack::bob(0.08f, 1.2f));
            parts.Items.push_back(&body);
        } else if (v < 2) {
            addAnimator(body, eng::AnimTrack::bob(0.03f, 0.25f));
            parts.Items.push_back(&body);
        }
        if (v == 3) {
            eng::GameObject& fan = kit::worldSprite(s, &car, "heliFan", "helicopter_main_rotor",
                                                    {0.4531f, 0.9453f, 0}, "Default", 3);
            // Squeezing the width to a quarter and back without end makes the rotor look as if it
            // turns, seen from the side.
            fan.addComponent<eng::TweenPreset>([](eng::GameObject& o) {
                return eng::Tween::scaleX(o, 0.25f, 0.08f)
                    .ease(eng::Ease::Linear)
                    .loops(-1, eng::LoopType::Yoyo);
            });
            w.heliFan = &fan;
            eng::GameObject& tail = kit::worldSprite(s, &car, "tail_rotor", "helicopter_tail_rotor",
                                                     {-1.9531f, 0.4453f, 0}, "Default", 3);
            eng::AnimatorDef d;
            d.states.push_back({"spin", {eng::AnimTrack::spin(720.0f)}, true, 0.0f});
            // Left enabled, so the tail rotor turns whenever the helicopter is active, with no
            // pointer to it kept in Washing.
            tail.addComponent<eng::Animator>(std::move(d));
        }
        // Serves as both object name and sprite name: fire_truck gives fire_truck_mud.
        const std::string mudName = std::string(wash.key) + "_mud";
        eng::GameObject& mud = kit::worldSprite(s, &car, mudName, mudName, {0, 0, 0}, "Default", 4);
        // The two lists grow together, so one index means the same vehicle in both.
        w.truckp.push_back(&car);
        w.dirt.push_back(&mud);
    }

    // Foam sprayer: child 1 the stream, 3 the drops, 5 the foam that reaches the spots.
    eng::GameObject& foamer =
        kit::worldSprite(s, nullptr, "foamer", "wash_spray_gun", {14.0f, -3.62f, 0}, "Drag", 30);
    foamer.setLayer(kToolLayer);
    // The sprayer is active from the start, but its collider is off until enabled elsewhere.
    foamer.addComponent<eng::BoxCollider2D>(eng::Vec2{2.6f, 2.0f}).setEnabled(false);
    auto& sprayer = foamer.addComponent<FuelDrag>();
    sprayer.isfoam = true;
    // The plain objects grip, nozzle and tank hold indices 0, 2 and 4. Removing or reordering one
    // would shift the stream, drops and foam away from the indices given above.
    s.createObject("grip", &foamer);
    eng::GameObject& stream =
        kit::worldSprite(s, &foamer, "stream", "wash_spray_stream", {-2.6f, 0.3f, 0}, "Drag", 29);
    stream.setActive(false);
    s.createObject("nozzle", &foamer).transform().setLocalPosition({-1.1f, 0.3f, 0});
    {
        eng::ParticleSystemDef d;
        d.playOnAwake = false;
        d.rateOverTime = 12.0f;
        d.startLifetime = {0.5f, 0.9f};
        d.startSpeed = {1.0f, 2.5f};
        d.direction = {-1.0f, 0.0f};
        d.spreadAngle = 40.0f;
        d.gravityModifier = 0.4f;
        d.startSize = {0.6f, 1.0f};
        effect(s, &foamer, "drops", {-1.2f, 0.2f, 0}, d, "wash_foam_drop");
    }
    s.createObject("tank", &foamer);
    {
        eng::ParticleSystemDef d;
        d.maxParticles = 120;
        d.playOnAwake = false;
        d.rateOverTime = 30.0f;
        // Lifetime and speed together set the reach: from 8 x 0.55 = 4.4 to 9 x 0.7 = 6.3 units
        // before a particle dies.
        d.startLifetime = {0.55f, 0.7f};
        d.startSpeed = {8.0f, 9.0f};
        d.direction = {-1.0f, 0.0f};
        d.spreadAngle = 18.0f;
        d.startSize = {0.5f, 0.8f};
        d.collision = true;
        d.collisionMask = 1 << 0;  // spots not yet foamed; foamed ones go to Washcol::kFoamedLayer
        // A particle ends at its first hit, so it can't go on to strike a second spot.
        d.hitResponse = eng::ParticleHitResponse::Die;
        auto& foam = effect(s, &foamer, "foam", {-1.3f, 0.3f, 0}, d, "wash_foam_1");
        // Has no parent, so the splash does not move along with the sprayer.
        auto& hit = effect(s, nullptr, "OnCol", {0, 0, 0}, burst(8, 2.0f, 0.5f), "wash_foam_drop");
        foam.gameObject().addComponent<TempPartiCol>().OnCol = &hit;
    }
    w.foamer = &foamer;

    // Brush: child 0 is its contact object, shown while held.
    eng::GameObject& brush = kit::worldSprite(s, nullptr, "Brush", "wash_brush", {-12.0f, 0, 0}, "Drag", 30);
    brush.transform().setLocalScale({1.2f, 1.2f, 1});
    brush.setLayer(kToolLayer);
    brush.addComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 3.6f}).setEnabled(false);
    eng::GameObject& contact = s.createObject("Brushcol", &brush);
    contact.addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 3.4f});
    contact.setActive(false);
    addAnimator(brush, eng::AnimTrack::walk(8.0f, 0.05f, 0.3f));
    // Keeps isfoam at its default, which is what sets this tool apart from the sprayer, though
    // both use the same component.
    auto& scrub = brush.addComponent<FuelDrag>();
    // Unlike the sprayer, the brush is hidden entirely, not just given a disabled collider.
    brush.setActive(false);
    w.Brusher = &brush;

    w.bubbles = &effect(s, nullptr, "bubbles", {0, 0, 0}, burst(14, 3.0f, 0.9f), "wash_bubble");
    w.bubbles2 = &effect(s, nullptr, "bubbles2", {0, 0, 0}, burst(8, 1.5f, 1.4f), "wash_bubble");

    // Hints: the hand says "take it", the arrow says where to go.
    w.indifoam = &hint(s, "indifoam", "assembly_hint_hand", {7.3f, -4.4f, 0});
    w.indirt = &hint(s, "indirt", "assembly_hint_arrow", {3.6f, -2.2f, 0}, 165.0f, true);
    // Washing and the tool's FuelDrag point at the same two hint objects, so either one showing or
    // hiding a hint affects what the other sees.
    sprayer.indi1 = w.indifoam;
    sprayer.indi2 = w.indirt;
    w.indilt = &hint(s, "indilt", "assembly_hint_hand", {-6.6f, -2.9f, 0});
    w.indibrush = &hint(s, "indibrush", "assembly_hint_arrow", {-3.8f, 2.6f, 0}, 0.0f, true);
    scrub.indi1 = w.indilt;
    scrub.indi2 = w.indibrush;
    // Known to Washing alone, as no tool goes with it.
    w.inditruck = &hint(s, "inditruck", "assembly_hint_arrow", {0, 3.2f, 0}, -90.0f);

    {
        eng::ParticleSystemDef d;
        d.rateOverTime = 6.0f;
        d.startLifetime = {1.0f, 1.6f};
        d.startSpeed = {0.6f, 1.2f};
        d.direction = {-1.0f, 0.4f};
        d.spreadAngle = 30.0f;
        d.startSize = {0.5f, 0.9f};
        d.sizeOverLifeEnd = 1.8f;
        d.colorOverLife = {{1, 1, 1, 0.8f}, {1, 1, 1, 0}};
        auto& smoke = effect(s, nullptr, "smoke", {-3.9f, -2.2f, 0}, d, "wash_smoke_puff");
        // The emitter's play settings are left at their defaults, and Washing gets the object, not
        // the particle system: smoke is turned on and off by activating it.
        smoke.gameObject().setActive(false);
        w.smoke = &smoke.gameObject();
    }
    {
        // Starts from the one-shot puff and turns it into confetti: thrown upwards in a narrower
        // fan, then pulled down by positive gravity.
        eng::ParticleSystemDef d = burst(120, 7.0f, 0.6f);
        // Reverses burst's setting so that activating winPar is what sets it off.
        d.playOnAwake = true;
        d.direction = {0.0f, 1.0f};
        d.spreadAngle = 120.0f;
        d.gravityModifier = 0.35f;
        d.startLifetime = {1.6f, 2.6f};
        d.angularVelocity = {-360.0f, 360.0f};
        // Replaces burst's fade-out, keeping the pieces fully opaque until they die.
        d.colorOverLife = {{1, 1, 1, 1}, {1, 1, 1, 1}};
        d.sprites.clear();
        // Several pictures are wanted here, while effect sets just one, so the system is put
        // together by hand. Names without a sprite are skipped.
        for (const char* n : {"fire_confetti_1", "fire_confetti_2", "fire_confetti_3", "fire_confetti_4"}) {
            if (const eng::Sprite* sp = kit::sprite(n)) d.sprites.push_back(sp);
        }
        eng::GameObject& win = s.createObject("winPar");
        win.transform().setLocalPosition({0, 4.0f, 0});
        win.addComponent<eng::ParticleSystem>(d).setSortingLayer("Drag");
        win.setActive(false);
        w.winPar = &win;
    }
}

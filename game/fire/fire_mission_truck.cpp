// Scene 6's fire truck: a body on two motored wheels, the ladder with the water cannon, the contact
// sensor and the truck's effects.
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car_controller.h"
#include "game/driving/driving_pieces.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/fire/for_collision.h"
#include "game/fire/for_particle.h"
#include "game/fire/ladder_mast.h"
#include "game/fire/on_collision_fire.h"
#include "game/scenes/scene_kit.h"

namespace fireScene {

namespace {

using eng::Vec2;

constexpr float kTruckY = kStationGround + 1.36f;

}  // namespace

Truck buildTruck(eng::Scene& s) {
    Truck t;
    const CarRoot root =
        buildCarRoot(s, "fireTruck", kTruckLayer, {kTruckStartX, kTruckY, 0}, {4.3f, 1.5f}, {0, 0}, 14.0f);
    eng::GameObject& truck = *root.root;
    t.root = root.root;
    t.car = root.car;
    t.car->useSmoke = true;

    t.body = &kit::worldSprite(s, &truck, "firetruckbody", "fire_truck_body", {0, 0, 0}, "Default", 10);
    t.body
        ->addComponent<eng::Animator>(
            kit::oneState("rumble", {eng::AnimTrack::squash({0.0f, 0.015f}, 0.12f)}))
        .setEnabled(false);
    t.burnt = &kit::worldSprite(s, &truck, "firetruckbodyburned", "fire_truck_body_burnt", {0, 0, 0},
                                "Default", 10);
    t.burnt->setActive(false);
    const eng::Vec3 windowAt{1.4141f, 0.3516f, 0};
    t.window = &kit::worldSprite(s, &truck, "window", "fire_truck_window", windowAt, "Default", 11);
    t.windowBroken =
        &kit::worldSprite(s, &truck, "windowbroken", "fire_truck_window_broken", windowAt, "Default", 11);
    t.windowBroken->setActive(false);
    eng::GameObject& centre = s.createObject("centerOfMass", &truck);
    centre.transform().setLocalPosition({0.0f, -0.55f, 0});
    t.car->centerOfMass = &centre;
    eng::GameObject& dustAt = s.createObject("particlePosition", &truck);
    dustAt.transform().setLocalPosition({-1.1f, -1.3f, 0});
    t.car->particlePosition = &dustAt;

    eng::GameObject& sensor = s.createObject("ColliderForinteract", &truck);
    sensor.setLayer(kIgnoreRay);
    sensor.addComponent<eng::BoxCollider2D>(Vec2{4.6f, 2.6f}).setTrigger(true);
    t.sensor = &sensor.addComponent<forCollision>();

    t.seat = &s.createObject("Truck", &truck);
    t.seat->transform().setLocalPosition({-0.92f, 0.9f, 0});
    return t;
}

// The ladder's foot on the roof; the top (with the cannon and a firefighter) is moved by the director.
Ladder buildLadder(eng::Scene& s, eng::GameObject& truck) {
    Ladder l;
    eng::GameObject& ladder = s.createObject("Ladder", &truck);
    ladder.transform().setLocalPosition({-0.4f, 1.6f, 0});
    eng::GameObject& mast =
        kit::sizedSprite(s, &ladder, "LadderMast", "fire_truck_ladder_mast", {0, -0.6f, 0}, {0.7f, 0.1f}, 8);
    auto& mastScript = mast.addComponent<LadderMast>();
    mastScript.foot = -0.7f;
    mastScript.width = 0.7f;
    l.top = &kit::worldSprite(s, &ladder, "CanonTop", "fire_truck_ladder_top", {0, -0.75f, 0}, "Default", 12);
    mastScript.top = &l.top->transform();
    l.canon = &s.createObject("canon", l.top);
    l.canon->transform().setLocalPosition({0.55f, 0.15f, 0});
    l.cannon = &l.canon->addComponent<ForParticle>();
    l.cannon->setEnabled(false);
    eng::GameObject& jet = s.createObject("WaterJet", l.canon);  // first child: the water
    // At the nozzle's mouth, 118 of the picture's pixels right of its pivot ring.
    jet.transform().setLocalPosition({0.95f, 0.0f, 0});
    l.cannon->water = &effects::waterJet(jet);
    l.flameCount = &jet.addComponent<OnCollisionFire>();
    // The picture's middle is the nozzle's pivot ring, on the ladder top where the cannon turns.
    kit::worldSprite(s, l.canon, "CannonSprite", "fire_truck_cannon", {0.0f, 0.0f, 0}, "Default", 13);
    return l;
}

void buildTruckEffects(eng::Scene& s, Truck& t) {
    t.waterSplash = &s.createObject("waterparti", t.root);
    t.waterSplash->transform().setLocalPosition({-1.0f, 1.2f, 0});
    effects::puff(*t.waterSplash, "fire_water_jet", eng::Color::hex(0xFFFFFF), 12, 4.0f, 0.6f);
    t.waterSplash->setActive(false);

    eng::GameObject& smoke = s.createObject("smoke", t.root);
    smoke.transform().setLocalPosition({-2.3f, -0.55f, 0});
    t.car->smoke = &effects::exhaust(smoke);
    t.car->wheelParticle = &effects::wheelDust(s.createObject("wheelParticle"));
}

// Wheels: bodies of their own on the truck's joints.
void buildWheels(eng::Scene& s, Truck& t) {
    constexpr Vec2 kAxles[2] = {{-1.0781f, -0.75f}, {1.2656f, -0.75f}};
    // The tyre picture's outer edge: 70 of its 152 pixels from its centre, the picture 1.1875 units.
    constexpr float kTyreRadius = 1.1875f * 70.0f / 152.0f;
    const Wheels wheels = addWheels(s, *t.root, *t.car, kAxles, kTyreRadius, kIgnoreRay);
    t.wheelRear = wheels.rear;
    t.wheelFront = wheels.front;
    for (eng::GameObject* w : {wheels.rear, wheels.front}) {
        kit::worldSprite(s, w, "Tyre", "fire_truck_wheel", {0, 0, 0}, "Default", 12);
    }
}

}  // namespace fireScene

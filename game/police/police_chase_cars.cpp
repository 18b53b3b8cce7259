// Scene 2's cars: the police car the child drives, and the getaway car the thief drives ahead of it.
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car_controller.h"
#include "game/driving/driving_pieces.h"
#include "game/police/dead_trigger.h"
#include "game/police/police_chase_pieces.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

namespace {

using eng::Vec2;

// The police car's picture: 4.375 x 2.3125 units, its wheels 1.1875 across.
constexpr Vec2 kPoliceAxles[2] = {{-1.1094f, -0.5781f}, {1.0938f, -0.5781f}};
constexpr float kPoliceWheel = 1.1875f;
constexpr float kPoliceY = kStartGround + 0.5781f + kPoliceWheel * 0.5f + 0.05f;
// It waits off screen to the left until it rolls in: its front at -14.5, out of the widest (20:9) view at
// the cut scenes' size 6.5 (from -14.44); from further away its roll-in would leave it rolling at the
// hand-over.
constexpr float kPoliceStartX = -16.7f;

eng::GameObject& sensor(eng::Scene& s, eng::GameObject& car, const char* name, const char* tag, Vec2 at,
                        Vec2 size) {
    eng::GameObject& go = s.createObject(name, &car);
    if (tag) go.setTag(tag);
    go.setLayer(kIgnoreRay);
    go.transform().setLocalPosition({at.x, at.y, 0});
    go.addComponent<eng::BoxCollider2D>(size).setTrigger(true);
    return go;
}

// A bounce when a thief lands in the car; idle otherwise.
std::shared_ptr<const eng::AnimatorDef> bounce() {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states.push_back({"idle", {}, true, 0.0f});
    def->states.push_back({"policeCar", {eng::AnimTrack::squash({0.12f, -0.1f}, 0.3f)}, false, 0.3f});
    return def;
}

// The tyre pictures turn on their own while the car rolls in, then with the wheels: an animator on a
// wheel's body would hold the body where it froze.
void policeWheels(eng::Scene& s, PoliceCar& p) {
    // Wheels as large as the tyre picture's outer edge (70 of its 152 pixels from the centre).
    const Wheels wheels =
        addWheels(s, *p.root, *p.car, kPoliceAxles, kPoliceWheel * 70.0f / 152.0f, kIgnoreRay);
    p.tyre1 = &kit::worldSprite(s, wheels.rear, "tyre1", "police_car_wheel", {0, 0, 0}, "Default", 12);
    p.tyre2 = &kit::worldSprite(s, wheels.front, "tyre2", "police_car_wheel", {0, 0, 0}, "Default", 12);
    for (eng::GameObject* tyre : {p.tyre1, p.tyre2}) {
        tyre->addComponent<eng::Animator>(kit::oneState("roll", {eng::AnimTrack::spin(-720.0f)}));
    }
}

}  // namespace

PoliceCar buildPoliceCar(eng::Scene& s) {
    PoliceCar p;
    // Slower than the fire truck: the thieves on the road stay in view long enough for a small finger.
    const CarRoot root = buildCarRoot(s, "policeCar", kPoliceLayer, {kPoliceStartX, kPoliceY, 0},
                                      {4.0f, 1.2f}, {0.0f, 0.1f}, 11.0f);
    eng::GameObject& car = *root.root;
    p.root = root.root;
    p.car = root.car;
    p.body = &kit::worldSprite(s, &car, "forCarDown", "police_car_body", {0, 0, 0}, "Default", 10);
    p.body->addComponent<eng::Animator>(bounce());
    eng::GameObject& centre = s.createObject("centerOfMass", &car);
    centre.transform().setLocalPosition({0.0f, -0.5f, 0});
    p.car->centerOfMass = &centre;
    sensor(s, car, "CoinCollector", "CoinTrigger", {0.0f, 0.2f}, {4.4f, 2.4f});
    // Across the body's top edge (0.7 up), so it lies across the road line while the car rests on its roof.
    sensor(s, car, "RoofTrigger", nullptr, {0.0f, 0.75f}, {2.6f, 0.3f}).addComponent<DeadTrigger>();
    p.carParticles = &s.createObject("carParticles", &car);
    p.carParticles->transform().setLocalPosition({0.0f, 1.0f, 0});
    kit::fadingBurst(*p.carParticles, {"fire_star"}, 10, 4.0f, 0.45f, 30);
    p.carParticles->setActive(false);
    policeWheels(s, p);
    return p;
}

namespace {

// The getaway car's picture: 4.25 x 2.125 units; wheels 1.125 across, their centres 0.6875 below.
constexpr float kGetawayWheelY = -0.6875f;
constexpr float kGetawayWheelX = 1.0625f;
constexpr float kGetawayLift = 0.6875f + 0.5625f;
// Off screen to the right of the widest (20:9) view, even zoomed out to size 7 (its back at 16.4).
constexpr float kGetawayStartX = 18.5f;

// The thief in the driver's seat, seen only through the car's window until he jumps out; his bag
// (two banknotes) goes with him.
eng::GameObject& seatedThief(eng::Scene& s, eng::GameObject& car) {
    eng::GameObject& window = s.createObject("Window", &car);
    window.transform().setLocalPosition({0.35f, 0.55f, 0});
    window.addComponent<eng::SpriteMask>(Vec2{2.2f, 1.3f});
    eng::GameObject& thief =
        kit::worldSprite(s, &car, "dinoInCar", "police_thief_seated", {0.3f, 0.5f, 0}, "Default", 9);
    thief.getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    s.createObject("Seat", &thief);
    eng::GameObject& loot = s.createObject("Loot", &thief);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& note = kit::worldSprite(
            s, &loot, "Note_" + std::to_string(i), "police_banknote",
            {0.55f + 0.15f * static_cast<float>(i), 0.1f + 0.2f * static_cast<float>(i), 0}, "Default", 10);
        note.getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
        note.transform().setLocalRotation(20.0f - 35.0f * static_cast<float>(i));
    }
    return thief;
}

}  // namespace

GetawayCar buildGetawayCar(eng::Scene& s) {
    GetawayCar g;
    eng::GameObject& car = s.createObject("autoCar");
    g.root = &car;
    car.setLayer(kGetawayLayer);
    car.transform().setPosition({kGetawayStartX, kStartGround + kGetawayLift, 0});
    // A sled: it keeps the speed of each push on the road, turned neither by bumps nor by the brake.
    auto& body = car.addComponent<eng::Rigidbody2D>();
    body.setMass(20.0f);
    body.setFreezeRotation(true);
    car.addComponent<eng::BoxCollider2D>(Vec2{4.0f, 1.2f}).setOffset({0.0f, -0.65f});
    car.getComponent<eng::BoxCollider2D>()->setFriction(0.0f);
    kit::worldSprite(s, &car, "GetawayBody", "police_getaway_car", {0, 0, 0}, "Default", 7);
    g.rearWheel = &getawayWheel(s, car, "autocarWheel", -kGetawayWheelX);
    g.frontWheel = &getawayWheel(s, car, "frontwheel", kGetawayWheelX);
    g.thief = &seatedThief(s, car);
    g.money = &s.createObject("moneyParticles", &car);
    g.money->transform().setLocalPosition({-1.6f, 0.4f, 0});
    kit::fadingBurst(*g.money, {"police_banknote"}, 14, 5.0f, 0.9f, 20);
    g.money->setActive(false);
    eng::GameObject& hit = s.createObject("hitEffect", &car);
    hit.transform().setLocalPosition({-2.0f, 0.0f, 0});
    g.hitEffect = &kit::fadingBurst(hit, {"fire_star"}, 12, 5.0f, 0.5f, 21);
    g.hitEffect->settings().playOnAwake = false;
    eng::GameObject& landing = s.createObject("hit", &car);
    g.thiefHit = &kit::fadingBurst(landing, {"police_smoke"}, 6, 2.5f, 0.8f, 21);
    g.thiefHit->settings().playOnAwake = false;
    return g;
}

eng::GameObject& wallBlast(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 where) {
    eng::GameObject& blast = s.createObject(name, parent);
    blast.transform().setPosition(where);
    kit::fadingBurst(blast, {"police_explosion"}, 1, 0.0f, 1.1f, 30);
    kit::fadingBurst(s.createObject(name + "Smoke", &blast), {"police_smoke"}, 8, 3.0f, 0.8f, 29);
    blast.setActive(false);
    return blast;
}

eng::GameObject& getawayWheel(eng::Scene& s, eng::GameObject& car, const char* name, float x) {
    static const auto roll = kit::oneState("roll", {eng::AnimTrack::spin(-720.0f)});
    eng::GameObject& w =
        kit::sizedSprite(s, &car, name, "police_getaway_wheel", {x, kGetawayWheelY, 0}, {1.125f, 1.125f}, 8);
    kit::stoppedAnimator(w, roll);
    return w;
}

}  // namespace policeScene

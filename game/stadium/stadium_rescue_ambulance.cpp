// Scene 17's ambulance run: the ambulance the child drives (the driving scenes' car on two wheels,
// with the fire truck's road sensor), the hospital at the end of the road and its sign at the start.
#include "engine/physics/box_collider_2d.h"
#include "game/driving/car_controller.h"
#include "game/driving/driving_pieces.h"
#include "game/fire/fire_layout.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/fire/for_collision.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/stadium_rescue_pieces.h"

namespace stadiumScene {

using eng::Vec2;

namespace {

constexpr float kAmbulanceY = fireScene::kStationGround + 1.3f;

}  // namespace

AmbulanceCar buildAmbulanceCar(eng::Scene& s) {
    AmbulanceCar a;
    a.set = &s.createObject("ambulanceSet");
    const CarRoot root =
        buildCarRoot(s, "ambulance", fireScene::kTruckLayer, {fireScene::kTruckStartX, kAmbulanceY, 0},
                     {3.9f, 1.7f}, {0, 0.1f}, 14.0f);
    a.root = root.root;
    a.car = root.car;
    // The camera's SmoothFollow2D takes the first shown "Player"; the ambulance has followAmbulance.
    a.root->setTag("Untagged");
    kit::sizedSprite(s, a.root, "AmbulanceBody", "ambulance_body", {0, 0.35f, 0}, {4.2f, 2.6f}, 10);
    eng::GameObject& centre = s.createObject("centerOfMass", a.root);
    centre.transform().setLocalPosition({0.0f, -0.5f, 0});
    a.car->centerOfMass = &centre;
    eng::GameObject& dustAt = s.createObject("particlePosition", a.root);
    dustAt.transform().setLocalPosition({-1.1f, -1.2f, 0});
    a.car->particlePosition = &dustAt;
    a.car->wheelParticle = &fireScene::effects::wheelDust(s.createObject("ambulanceDust", a.set));

    constexpr Vec2 kAxles[2] = {{-1.25f, -0.7f}, {1.25f, -0.7f}};
    // The tyre picture's outer edge: 65 of its 141 pixels from its centre, the picture 1.1 units.
    constexpr float kTyre = 1.1f;
    constexpr float kTyreRadius = kTyre * 65.0f / 141.0f;
    const Wheels wheels = addWheels(s, *a.root, *a.car, kAxles, kTyreRadius, fireScene::kIgnoreRay);
    wheels.rear->setName("AmbulanceWheelRear");
    wheels.front->setName("AmbulanceWheelFront");
    for (eng::GameObject* w : {wheels.rear, wheels.front}) {
        kit::sizedSprite(s, w, "AmbulanceTyre", "ambulance_wheel", {0, 0, 0}, {kTyre, kTyre}, 12);
        w->transform().setParent(&a.set->transform(), true);
    }
    a.root->transform().setParent(&a.set->transform(), true);

    eng::GameObject& sensor = s.createObject("ColliderForinteract", a.root);
    sensor.setLayer(fireScene::kIgnoreRay);
    sensor.addComponent<eng::BoxCollider2D>(Vec2{4.2f, 2.6f}).setTrigger(true);
    a.sensor = &sensor.addComponent<forCollision>();
    a.set->setActive(false);
    return a;
}

Hospital buildHospital(eng::Scene& s) {
    Hospital h;
    const Vec2 size{13.0f, 11.0f};
    h.hospital = &kit::sizedSprite(
        s, nullptr, "hospital", "stadium_hospital",
        {fireLayout::kBuildingX, fireLayout::kGroundAtBuilding + size.y * 0.5f - 0.15f, 0}, size, 2);
    h.hospital->setActive(false);
    h.hospStart = &kit::sizedSprite(s, nullptr, "hospStart", "stadium_hospital_sign",
                                    {2.5f, fireScene::kStationGround + 1.5f, 0}, {2.2f, 3.2f}, 3);
    h.hospStart->setActive(false);
    return h;
}

}  // namespace stadiumScene

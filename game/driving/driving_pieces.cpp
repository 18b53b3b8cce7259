#include "game/driving/driving_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/angles.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/scroll_back_ground.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"
#include "game/scenes/scene_kit.h"

namespace {

// The road tile: 3 units tall, its straight grass line 70 of its 384 pixels below the top edge (above
// it the picture is clear but for grass tufts).
constexpr float kTileHeight = 3.0f;
constexpr float kTileLength = kTileHeight * 1280.0f / 384.0f;
constexpr float kGrassLine = kTileHeight * 70.0f / 384.0f;
// The soil behind the tile's lower part and below it: 4 units of earth, no grass.
constexpr float kSoilHeight = 4.0f;
// How far the soil's top lies above the tile's bottom edge, inside the tile's earth.
constexpr float kSoilOverlap = 0.15f;

}  // namespace

eng::GameObject& buildRoadFrom(eng::Scene& s, const RoadDef& def) {
    eng::GameObject& road = s.createObject("Ground");
    if (!def.tag.empty()) road.setTag(def.tag);
    road.addComponent<eng::EdgeCollider2D>(def.points, eng::EdgeCollider2D::SolidSide::Top).setFriction(1.0f);
    // Tiles about as long as the picture is drawn for (10 units): a long straight stretch is several
    // tiles, so the picture is never stretched out of shape.
    std::vector<eng::Vec2> p{def.points.front()};
    for (size_t i = 1; i < def.points.size(); ++i) {
        const eng::Vec2 a = def.points[i - 1], b = def.points[i];
        const int pieces =
            std::max(1, static_cast<int>(std::lround(eng::Vec2::distance(a, b) / kTileLength)));
        for (int k = 1; k <= pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            p.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    float lowest = p.front().y;
    for (eng::Vec2 q : p) lowest = std::min(lowest, q.y);
    for (size_t i = 1; i < p.size(); ++i) {
        const eng::Vec2 a = p[i - 1], b = p[i];
        const float mid = (a.x + b.x) * 0.5f;
        if (mid > def.gapFrom && mid < def.gapTo) continue;
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        // A little longer than the segment, so neighbours overlap at the joints (the grass lines of
        // both pass through the shared point).
        const float len = eng::Vec2::distance(a, b) + 0.4f;
        // The tile turns with the segment, its grass line on the segment: its centre lies `drop` below
        // the segment's middle, across the segment.
        const float drop = kTileHeight * 0.5f - kGrassLine;
        const float nx = std::sin(angle) * drop, ny = -std::cos(angle) * drop;
        eng::GameObject& top =
            kit::sizedSprite(s, &road, "RoadTile", "road_ground", {mid + nx, (a.y + b.y) * 0.5f + ny, 0},
                             {len, kTileHeight}, kRoadOrder + 2);
        top.transform().setLocalRotation(angle * eng::kRadToDeg);
        // The soil is neither turned nor flipped (the software renderer copies turned and mirrored
        // pictures through a scratch surface): its flat top lies inside the tile's earth, just above
        // the tile's bottom edge at the segment's higher end, so it shows only below the tile.
        const float high = std::max(a.y, b.y);
        const float width = b.x - a.x + 0.2f;
        const float soilTop = high - (kTileHeight - kGrassLine) * std::cos(angle) + kSoilOverlap;
        kit::sizedSprite(s, &road, "RoadSoil", "road_soil", {mid, soilTop - kSoilHeight * 0.5f, 0},
                         {width, kSoilHeight}, kRoadOrder + 1);
        // Deeper earth is a plain block below the soil, overlapping it a little, down to one level
        // under the whole road.
        const float soilBottom = soilTop - kSoilHeight;
        const float below = soilBottom - (lowest - def.depth);
        if (below > 0.0f) {
            kit::sizedSprite(s, &road, "RoadEarth", "road_earth",
                             {mid, soilBottom + 0.1f - (below + 0.1f) * 0.5f, 0}, {width, below + 0.1f},
                             kRoadOrder);
        }
    }
    return road;
}

float roadHeightAt(const std::vector<eng::Vec2>& p, float x) {
    for (size_t i = 1; i < p.size(); ++i) {
        if (x <= p[i].x) {
            const float t = (x - p[i - 1].x) / (p[i].x - p[i - 1].x);
            return p[i - 1].y + (p[i].y - p[i - 1].y) * t;
        }
    }
    return p.back().y;
}

std::vector<eng::SkyMaterial> buildSky(eng::Scene& s) {
    std::vector<eng::SkyMaterial> skies = {
        {eng::Color::hex(0x6EC6F5), eng::Color::hex(0xD8F1FF)},   // day
        {eng::Color::hex(0xF7A35C), eng::Color::hex(0xFFE3B8)},   // dusk
        {eng::Color::hex(0x8FD3FF), eng::Color::hex(0xFFF4D6)}};  // morning
    s.createObject("Sky").addComponent<eng::Sky>(skies[0]);
    return skies;
}

eng::GameObject& hillsPicture(eng::Scene& s, eng::GameObject* parent, std::string name, eng::Vec3 at,
                              eng::Vec2 size, int order) {
    eng::GameObject& hills = kit::sizedSprite(s, parent, name, "road_hills", at, size, order);
    // The picture's bottom row is all the near hill's green.
    const float depth = size.y * kHillsFootDepth;
    kit::sizedSprite(s, &hills, name + "Foot", "road_hills_foot", {0, -(size.y + depth) * 0.5f + 0.02f, 0},
                     {size.x, depth}, order);
    return hills;
}

DrivingView buildDrivingView(eng::Scene& s, float cameraSize, eng::Vec3 at) {
    DrivingView v;
    v.skies = buildSky(s);
    v.camera = &kit::camera(s, cameraSize, at);
    constexpr eng::Vec2 kHillsSize{26, 4.225f};
    eng::GameObject& hills = hillsPicture(s, v.camera, "Hills", {0, -3.0f, 15}, kHillsSize, -20);
    v.hills = &hills.addComponent<ScrollBackGround>();
    v.hills->mover = true;
    // The picture wraps seamlessly: a copy on each side continues it across 20:9 views (at size 7 they
    // are 31 units wide).
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& copy = hillsPicture(s, &hills, side < 0 ? "HillsLeft" : "HillsRight",
                                             {side * kHillsSize.x, 0, 0}, kHillsSize, -20);
        v.hills->beside.push_back(copy.getComponent<eng::SpriteRenderer>());
    }
    return v;
}

CarRoot buildCarRoot(eng::Scene& s, std::string name, int layer, eng::Vec3 at, eng::Vec2 box,
                     eng::Vec2 boxOffset, float maxSpeed) {
    eng::GameObject& car = s.createObject(std::move(name));
    car.setTag("Player");
    car.setLayer(layer);
    car.transform().setPosition(at);
    car.addComponent<eng::Rigidbody2D>().setMass(30.0f);
    car.addComponent<eng::BoxCollider2D>(box).setOffset(boxOffset);
    auto& hum = car.addComponent<eng::AudioSource>();
    hum.setLoop(true);
    hum.setVolume(0.25f);
    if (auto* audio = eng::Engine::current().system<eng::AudioSystem>())
        hum.setClip(audio->clips().get("EngineIdle"));
    hum.playOnAwake = true;
    auto& controller = car.addComponent<CarController>();
    controller.isMobile = true;
    controller.motorPower = 1000.0f;
    controller.decelerationSpeed = 12.0f;
    controller.maxSpeed = maxSpeed;
    controller.RotateForce = 140.0f;
    return {&car, &controller};
}

Wheels addWheels(eng::Scene& s, eng::GameObject& car, CarController& controller, const eng::Vec2 (&axles)[2],
                 float radius, int layer) {
    eng::GameObject* bodies[2] = {};
    eng::WheelJoint2D* joints[2] = {};
    const eng::Vec3 at = car.transform().position();
    const char* names[2] = {"WheelRear", "WheelFront"};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& w = s.createObject(names[i]);
        w.transform().setPosition({at.x + axles[i].x, at.y + axles[i].y, 0});
        w.setLayer(layer);
        w.addComponent<eng::Rigidbody2D>().setMass(3.0f);
        w.addComponent<eng::CircleCollider2D>(radius).setFriction(1.2f);
        auto& j = car.addComponent<eng::WheelJoint2D>();
        j.setConnectedBody(w.getComponent<eng::Rigidbody2D>());
        j.setAnchor(axles[i]);
        j.setSuspension({.frequency = 5.0f, .dampingRatio = 0.8f, .angle = 90.0f});
        j.setMotor({.motorSpeed = 0.0f, .maxMotorTorque = 900.0f});
        bodies[i] = &w;
        joints[i] = &j;
    }
    controller.motorWheel = joints[0];
    controller.motorWheel1 = joints[1];
    return {bodies[0], bodies[1]};
}

Pedals buildPedals(eng::Scene& s, eng::GameObject& ui, CarController& car, ScrollBackGround& hills,
                   std::string gasName, std::string brakeName) {
    Pedals p;
    CarInput& in = ui.addComponent<CarInput>();
    in.carController = &car;
    in.scroll = {&hills};
    p.input = &in;
    // Either pedal let go: the car coasts and the meter settles.
    const auto pedal = [&](std::string name, const char* picture, float x, kit::Edge edge) {
        eng::GameObject& b =
            kit::anchor(kit::button(s, ui, std::move(name), picture, {x, -320}, {340, 392}, nullptr), edge);
        kit::buttonOf(b).onRelease().add([&in] {
            in.ReleaseGasBrake();
            in.stopMeter();
        });
        return &b;
    };
    p.gas = pedal(std::move(gasName), "gas_pedal", 730, kit::Edge::BottomRight);
    kit::buttonOf(*p.gas).onPress().add([&in] {
        in.Gas();
        in.startMeter();
    });
    p.brake = pedal(std::move(brakeName), "brake_pedal", -730, kit::Edge::BottomLeft);
    kit::buttonOf(*p.brake).onPress().add([&in] {
        in.Brake();
        in.brakeMeter();
    });
    p.gas->setActive(false);
    p.brake->setActive(false);
    car.keyboardGate = p.gas;
    return p;
}

void buildSpeedMeter(eng::Scene& s, eng::GameObject& parent, CarInput& pedals, float y, float dial,
                     float needleScale) {
    kit::anchor(kit::image(s, parent, "SpeedMeter", "speed_meter_dial", {0, y}, {dial, dial}),
                kit::Edge::Bottom);
    eng::GameObject& needle = kit::anchor(s.createObject("needle", &parent), kit::Edge::Bottom);
    needle.transform().setLocalPosition({0, y, 0});
    needle.transform().setLocalScale({needleScale, needleScale, 1});
    needle.addComponent<eng::UiRect>(eng::Vec2{10, 10});
    needle.transform().setLocalRotation(70.0f);
    kit::image(s, needle, "NeedlePicture", "speed_meter_needle", {0, 62}, {42, 210});
    pedals.needle = &needle;
}

#include "game/scenes/driving_pieces.h"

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
#include "game/police/car_controller.h"
#include "game/police/car_input.h"
#include "game/scenes/scene_kit.h"

namespace {

// The road tile: 3 units tall, its grass line 70 of its 384 pixels below the top edge.
constexpr float kTileHeight = 3.0f;
constexpr float kGrassLine = kTileHeight * 70.0f / 384.0f;
// The fill: 4 units tall, its own grass band ending 114 of its 384 pixels below the top.
constexpr float kFillHeight = 4.0f;
constexpr float kFillGrassEnd = kFillHeight * 114.0f / 384.0f;
// Tucks the fill's grass band a little further under the tile, so no line shows at the seam.
constexpr float kSeamOverlap = 0.08f;

}  // namespace

eng::GameObject& buildRoadFrom(eng::Scene& s, const RoadDef& def) {
    eng::GameObject& road = s.createObject("Ground");
    if (!def.tag.empty()) road.setTag(def.tag);
    road.addComponent<eng::EdgeCollider2D>(def.points, eng::EdgeCollider2D::SolidSide::Top).setFriction(1.0f);
    const auto& p = def.points;
    for (size_t i = 1; i < p.size(); ++i) {
        const eng::Vec2 a = p[i - 1], b = p[i];
        const float mid = (a.x + b.x) * 0.5f;
        if (mid > def.gapFrom && mid < def.gapTo) continue;
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        const float len = eng::Vec2::distance(a, b) + 0.4f;
        // The tile's grass line lies kGrassLine below its top edge: put that line on the surface the
        // wheels roll on.
        const float drop = kTileHeight * 0.5f - kGrassLine;
        const float nx = std::sin(angle) * drop, ny = -std::cos(angle) * drop;
        eng::GameObject& top =
            kit::sizedSprite(s, &road, "RoadTile", "road_ground", {mid + nx, (a.y + b.y) * 0.5f + ny, 0},
                             {len, kTileHeight}, 2);
        top.transform().setLocalRotation(angle * eng::kRadToDeg);
        // Earth below the road. Its picture has a grass band of its own (kFillGrassEnd down from its
        // top): that band must lie where the tile is solid, below the tile's grass line and above its
        // bottom, at both ends of the segment. Neither flipped nor turned: the software renderer copies
        // turned and mirrored pictures through a scratch surface.
        const float high = std::max(a.y, b.y);
        const float width = b.x - a.x + 0.2f;
        const float fillTop = high - (kTileHeight - kGrassLine) + kFillGrassEnd + kSeamOverlap;
        kit::sizedSprite(s, &road, "RoadFill", "road_ground_flat", {mid, fillTop - kFillHeight * 0.5f, 0},
                         {width, kFillHeight}, 1);
        // Deeper earth is a plain block below the fill, overlapping it a little (a stretched fill would
        // stretch its grass edge, and a block behind the whole fill would be drawn for nothing).
        const float fillBottom = fillTop - kFillHeight;
        const float below = def.depth - (high - fillBottom);
        if (below > 0.0f) {
            kit::sizedSprite(s, &road, "RoadEarth", "road_earth",
                             {mid, fillBottom + 0.1f - (below + 0.1f) * 0.5f, 0}, {width, below + 0.1f}, 0);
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
    p.gas = &kit::button(s, ui, std::move(gasName), "gas_pedal", {730, -320}, {340, 392}, nullptr);
    kit::buttonOf(*p.gas).onPress().add([&in] {
        in.Gas();
        in.startMeter();
    });
    kit::buttonOf(*p.gas).onRelease().add([&in] {
        in.ReleaseGasBrake();
        in.stopMeter();
    });
    p.brake = &kit::button(s, ui, std::move(brakeName), "brake_pedal", {-730, -320}, {340, 392}, nullptr);
    kit::buttonOf(*p.brake).onPress().add([&in] {
        in.Brake();
        in.brakeMeter();
    });
    kit::buttonOf(*p.brake).onRelease().add([&in] {
        in.ReleaseGasBrake();
        in.stopMeter();
    });
    p.gas->setActive(false);
    p.brake->setActive(false);
    return p;
}

void buildSpeedMeter(eng::Scene& s, eng::GameObject& parent, CarInput& pedals, float y, float dial,
                     float needleScale) {
    kit::image(s, parent, "SpeedMeter", "speed_meter_dial", {0, y}, {dial, dial});
    eng::GameObject& needle = s.createObject("needle", &parent);
    needle.transform().setLocalPosition({0, y, 0});
    needle.transform().setLocalScale({needleScale, needleScale, 1});
    needle.addComponent<eng::UiRect>(eng::Vec2{10, 10});
    needle.transform().setLocalRotation(70.0f);
    kit::image(s, needle, "NeedlePicture", "speed_meter_needle", {0, 62}, {42, 210});
    pedals.needle = &needle;
}

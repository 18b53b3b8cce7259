// Scene 6: the fire-truck mission. The station on the left, a hilly road with a bridge, water pick-ups
// and obstacles, and the burning house and office at x 270..278. Floors stand 9 units tall on the
// ground at y -4.75, so the director's camera heights (0, 10.34, 19) and ladder heights (1.25, 9.5, 18)
// frame floors 0, 1 and 2.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/animator_controller.h"
#include "game/core/scroll_back_ground.h"
#include "game/core/smooth_follow_2d.h"
#include "game/fire/drum_interact.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_collision.h"
#include "game/fire/for_particle.h"
#include "game/fire/ladder_mast.h"
#include "game/fire/on_collision_fire.h"
#include "game/fire/pot_interact.h"
#include "game/fire/to_interact.h"
#include "game/police/car_controller.h"
#include "game/police/car_input.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Layers: the car's wheels, its sensor and every road trigger sit on "Ignore Raycast" so the car's
// ground ray sees only the road; flames have their own layer, the only one the water touches.
constexpr int kIgnoreRay = 2;
// The truck's body has a layer of its own, while its wheels and its sensor go on kIgnoreRay.
constexpr int kTruckLayer = 8;
// Serves as a bit index too: the water jet's collision mask is 1 << kFlameLayer, so a flame left
// on another layer would let the water pass.
constexpr int kFlameLayer = 9;

// Equals the road height from x 230 onwards in roadPoints(). Change both together, or the
// buildings and the end trigger float above the road or sink into it.
constexpr float kGroundAtBuilding = -4.75f;
constexpr float kBuildingX = 274.0f;
constexpr float kFloorHeight = 9.0f;
// Lies on the first flat stretch, x -30 to 10, where the road is at -8.6. The truck's starting
// height is worked out from that same -8.6, so a start further along needs another height.
constexpr float kTruckStartX = -3.5f;
// Ahead of the buildings, whose room areas begin at 274 - 4.3 = 269.7.
constexpr float kEndColliderX = 257.0f;

// The road's top surface, a point every 10 units from x -30 to 300; the bridge spans 110..130.
const std::vector<Vec2>& roadPoints() {
    // Built on the first call and shared afterwards, so the collider, the tiles and groundAt()
    // read the same points.
    static const std::vector<Vec2> pts = [] {
        // One height for each 10 units, 34 in all: index 0 is x -30, index 14 is x 110 and index
        // 33 is x 300. Inserting a value in the middle shifts the later hills by 10 units, while
        // the bridge, the obstacles and the buildings stay at their fixed x.
        const float ys[] = {-8.6f, -8.6f, -8.6f, -8.6f, -8.6f, -8.2f, -7.3f, -6.4f, -6.5f, -7.3f, -8.0f, -7.5f,
                            -6.6f, -6.0f, -6.0f, -6.0f, -6.0f, -6.3f, -5.5f, -4.5f, -4.0f, -4.6f, -5.6f, -6.0f,
                            -5.6f, -5.0f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f};
        std::vector<Vec2> v;
        for (size_t i = 0; i < std::size(ys); ++i) v.push_back({-30.0f + 10.0f * static_cast<float>(i), ys[i]});
        return v;
    }();
    return pts;
}

// The surface height at x, by straight interpolation between the two points around it. At x 52 the
// segment runs from (50, -6.5) to (60, -7.3), so t is 0.2 and the result -6.66. Left of the first
// point the first segment is extended, which is flat; right of the last point the last height
// holds. The points must rise in x, or the division fails.
float groundAt(float x) {
    const auto& p = roadPoints();
    for (size_t i = 1; i < p.size(); ++i) {
        if (x <= p[i].x) {
            const float t = (x - p[i - 1].x) / (p[i].x - p[i - 1].x);
            return p[i - 1].y + (p[i].y - p[i - 1].y) * t;
        }
    }
    return p.back().y;
}

// Wraps tracks in a definition with a single state. The result is const and shared, so many
// animators can use one definition, as the water pick-ups and the flames do.
std::shared_ptr<const eng::AnimatorDef> stateDef(std::string name, std::vector<eng::AnimTrack> tracks,
                                                 bool loop = true) {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states.push_back({std::move(name), std::move(tracks), loop, 0.0f});
    return def;
}

// A world sprite stretched to a given size in units, where kit::worldSprite alone takes none. It
// adds no collider, so what stands on it needs one from elsewhere.
eng::GameObject& solidSprite(eng::Scene& s, eng::GameObject* parent, std::string name, std::string_view sprite,
                             Vec3 at, Vec2 size, int order) {
    eng::GameObject& go = kit::worldSprite(s, parent, std::move(name), sprite, at, "Default", order);
    go.getComponent<eng::SpriteRenderer>()->setSize(size);
    return go;
}

// Adds a one-shot burst that flies out in a full circle, grows and fades to nothing. No particles
// come after the burst, and the cap leaves four spare: a burst of 12 allows 16. It leaves
// playOnAwake alone, so a caller that wants the burst to wait must switch that off or keep the
// object inactive.
eng::ParticleSystem& puffEffect(eng::GameObject& go, std::string_view sprite, eng::Color tint, int burst,
                                float speed, float size) {
    eng::ParticleSystemDef d;
    d.maxParticles = burst + 4;
    d.duration = 1.0f;
    d.looping = false;
    d.rateOverTime = 0.0f;
    d.bursts = {{0.0f, burst}};
    d.startLifetime = {0.5f, 0.9f};
    d.startSpeed = {speed * 0.5f, speed};
    d.spreadAngle = 360.0f;
    d.startSize = {size * 0.7f, size};
    d.sizeOverLifeEnd = 1.6f;
    d.startColor = tint;
    d.colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};
    d.sprites = {kit::sprite(sprite)};
    auto& ps = go.addComponent<eng::ParticleSystem>(d);
    ps.setOrderInLayer(40);
    return ps;
}

// Builds the road as one collider over the whole point list, plus separate pictures for each
// segment.
struct Ground {
    void build(eng::Scene& s) {
        eng::GameObject& road = s.createObject("Ground");
        // The edge runs through the bridge's span as well. The bridge pictures carry no collider,
        // so this line is what holds the truck up between x 110 and 130.
        road.addComponent<eng::EdgeCollider2D>(roadPoints(), eng::EdgeCollider2D::SolidSide::Top).setFriction(1.0f);
        const auto& p = roadPoints();
        for (size_t i = 1; i < p.size(); ++i) {
            const Vec2 a = p[i - 1], b = p[i];
            const float mid = (a.x + b.x) * 0.5f;
            // Skips only the pictures of the segments centred on 115 and 125; the collider above
            // is already complete.
            if (mid > 110.0f && mid < 130.0f) continue;  // the bridge and the ravine under it
            // In degrees, for setLocalRotation; the sine and cosine below turn it back into
            // radians with the same factor.
            const float angle = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
            // The extra 0.4 makes neighbouring tiles overlap where the slope changes, so no wedge
            // opens at the joint.
            const float len = Vec2::distance(a, b) + 0.4f;
            // The tile's grass line is its top edge: centre it 1.5 units below the surface.
            const float nx = std::sin(angle / 57.29578f) * 1.45f, ny = -std::cos(angle / 57.29578f) * 1.45f;
            // The centre is moved 1.45 along the downward normal, not straight down, so the tile
            // stays parallel to the slope. With a half height of 1.5 its top edge ends 0.05 above
            // the collider. For x 20 to 30, rising from -8.2 to -7.3, the offset is about (0.13,
            // -1.44).
            eng::GameObject& tile = solidSprite(s, &road, "RoadTile", "road_ground",
                                                {mid + nx, (a.y + b.y) * 0.5f + ny, 0}, {len, 3.0f}, 2);
            tile.transform().setLocalRotation(angle);
            // Earth below the road; its own grass edge hides under the road tile. Neither flipped nor
            // turned: the software renderer copies turned and mirrored pictures through a scratch surface.
            const float top = std::min(a.y, b.y) - 2.2f;
            // The width of 10.2 overlaps the next fill by 0.2, and order 1 keeps the fill behind
            // the tile's order 2.
            solidSprite(s, &road, "RoadFill", "road_ground_flat", {mid, top - 2.0f, 0}, {10.2f, 4.0f}, 1);
        }
    }
};

}  // namespace

// Builds the objects first and joins them by plain pointers as they come to exist; the director
// gets most of its fields at the very end. The scene keeps the objects and components, so the
// pointers and the button callbacks stay good after this function returns. References such as car,
// pedals and director are held across later addComponent calls, which relies on components not
// moving in memory.
void buildFireTruckMission(eng::Scene& s) {
    addSceneBasics(s, PanelButtons{.home = true, .retry = true});

    eng::SkyMaterial day{eng::Color::hex(0x6EC6F5), eng::Color::hex(0xD8F1FF)};
    eng::SkyMaterial dusk{eng::Color::hex(0xF7A35C), eng::Color::hex(0xFFE3B8)};
    eng::SkyMaterial morning{eng::Color::hex(0x8FD3FF), eng::Color::hex(0xFFF4D6)};
    s.createObject("Sky").addComponent<eng::Sky>(day);

    // The camera starts above the station and pans down to it (the director takes it from here).
    eng::GameObject& cam = kit::camera(s, 7.0f, {-8.0f, 8.0f, -15.0f});
    auto& director = cam.addComponent<FiretruckStart>();
    // Day comes first here and is also what the Sky starts with, so entry 0 matches the opening
    // picture.
    director.skybox = {day, dusk, morning};
    cam.addComponent<SmoothFollow2D>();

    // Distant hills ride with the camera and scroll with the pedals.
    eng::GameObject& hills = solidSprite(s, &cam, "Hills", "road_hills", {0, -3.0f, 15}, {26, 4.225f}, -20);
    auto& hillScroll = hills.addComponent<ScrollBackGround>();
    hillScroll.mover = true;

    Ground{}.build(s);

    // The station.
    kit::worldSprite(s, nullptr, "FireStation", "fire_station", {-12.5f, -8.6f + 4.5f, 0}, "Default", 3);
    eng::GameObject& bell = kit::worldSprite(s, nullptr, "bell", "fire_station_bell", {-12.5f, -3.1f, 0}, "Default", 4);
    bell.transform().setLocalScale({0.6f, 0.6f, 1});
    bell.addComponent<eng::Animator>(stateDef("ring", {eng::AnimTrack::walk(12.0f, 0.0f, 0.5f)}));
    // Hidden with its animation already in place; the director receives the bell at the end of
    // this function.
    bell.setActive(false);

    // The truck: a body on two motored wheels.
    const float truckY = -8.6f + 1.36f;
    // The height puts the wheels just over the road: -7.24 for the body, less 0.75 to the axle and
    // 0.58 for the wheel's radius, gives -8.57 against a surface at -8.6. A change to the axles or
    // the wheel radius needs a new height, or the wheels start inside the road or drop onto it.
    eng::GameObject& truck = s.createObject("fireTruck");
    truck.setTag("Player");
    truck.setLayer(kTruckLayer);
    truck.transform().setPosition({kTruckStartX, truckY, 0});
    auto& body = truck.addComponent<eng::Rigidbody2D>();
    body.setMass(30.0f);
    // Its lower edge is 0.75 below the truck's origin, level with the axles, so the wheels reach
    // 0.58 further down and carry the truck.
    truck.addComponent<eng::BoxCollider2D>(Vec2{4.3f, 1.5f}).setOffset({0.0f, 0.0f});
    auto& engineSound = truck.addComponent<eng::AudioSource>();
    engineSound.setLoop(true);
    engineSound.setVolume(0.25f);
    // Without an audio system the source simply stays without a clip and the scene is still built.
    if (auto* audio = eng::Engine::current().system<eng::AudioSystem>()) engineSound.setClip(audio->clips().get("EngineIdle"));
    engineSound.playOnAwake = true;
    auto& car = truck.addComponent<CarController>();
    car.isMobile = true;
    car.motorPower = 1000.0f;
    car.decelerationSpeed = 12.0f;
    car.maxSpeed = 14.0f;
    car.RotateForce = 140.0f;
    // Goes with car.smoke, which is set further down once the exhaust's particle system exists.
    car.useSmoke = true;

    eng::GameObject& bodySprite = kit::worldSprite(s, &truck, "firetruckbody", "fire_truck_body", {0, 0, 0}, "Default", 10);
    // Starts switched off, so the body stands still at first. The same object is given to the
    // pedals as TruckAni and to the director as firetruckbody.
    bodySprite.addComponent<eng::Animator>(stateDef("rumble", {eng::AnimTrack::squash({0.0f, 0.015f}, 0.12f)}))
        .setEnabled(false);
    eng::GameObject& burnt =
        kit::worldSprite(s, &truck, "firetruckbodyburned", "fire_truck_body_burnt", {0, 0, 0}, "Default", 10);
    // Shares its place and drawing order with the intact body, so only one of the two should be
    // active at a time. The window pair below follows the same rule.
    burnt.setActive(false);
    eng::GameObject& window =
        kit::worldSprite(s, &truck, "window", "fire_truck_window", {1.4141f, 0.3516f, 0}, "Default", 11);
    eng::GameObject& windowBroken =
        kit::worldSprite(s, &truck, "windowbroken", "fire_truck_window_broken", {1.4141f, 0.3516f, 0}, "Default", 11);
    windowBroken.setActive(false);
    eng::GameObject& centre = s.createObject("centerOfMass", &truck);
    // Well below the middle of the body's box and nearer to the axles at -0.75: a low centre of
    // mass makes the truck harder to tip on the hills.
    centre.transform().setLocalPosition({0.0f, -0.55f, 0});
    eng::GameObject& dustAt = s.createObject("particlePosition", &truck);
    // Beside the rear wheel's lowest point, which is at about (-1.08, -1.33) from the truck's
    // origin.
    dustAt.transform().setLocalPosition({-1.1f, -1.3f, 0});

    eng::GameObject& sensor = s.createObject("ColliderForinteract", &truck);
    sensor.setLayer(kIgnoreRay);
    // Larger than the 4.3 by 1.5 body, so it meets things 0.15 before the body's front does, and
    // reaches from above the roof line down nearly to the road. As a trigger it pushes nothing.
    sensor.addComponent<eng::BoxCollider2D>(Vec2{4.6f, 2.6f}).setTrigger(true);
    // Its bridge pieces and its pedals are filled in below, after those objects are built.
    auto& sensorScript = sensor.addComponent<forCollision>();

    // The ladder: its foot on the roof, the top (with the cannon and a firefighter) moved by the director.
    eng::GameObject& ladder = s.createObject("Ladder", &truck);
    ladder.transform().setLocalPosition({-0.4f, 1.6f, 0});
    // Order 8 is behind the truck's body at 10, while the ladder's top has order 12, so the mast
    // comes up from behind the body and the top stays in front.
    eng::GameObject& mast = solidSprite(s, &ladder, "LadderMast", "fire_truck_ladder_mast", {0, -0.6f, 0}, {0.7f, 0.1f}, 8);
    auto& mastScript = mast.addComponent<LadderMast>();
    mastScript.foot = -0.7f;
    mastScript.width = 0.7f;
    eng::GameObject& canonTop =
        kit::worldSprite(s, &ladder, "CanonTop", "fire_truck_ladder_top", {0, -0.75f, 0}, "Default", 12);
    // Hands over the live transform rather than a height, so the mast can follow the top as it
    // moves.
    mastScript.top = &canonTop.transform();
    eng::GameObject& canon = s.createObject("canon", &canonTop);
    canon.transform().setLocalPosition({0.55f, 0.15f, 0});
    auto& cannonScript = canon.addComponent<ForParticle>();
    // The cannon's script waits, switched off; the director gets it as parti.
    cannonScript.setEnabled(false);
    // Must be made before the cannon's picture, which is a child of the same object, to remain its
    // first child.
    eng::GameObject& jet = s.createObject("WaterJet", &canon);  // first child: the water
    jet.transform().setLocalPosition({1.75f, 0.0f, 0});
    {
        eng::ParticleSystemDef d;
        // Enough for a steady jet: 70 a second living at most 0.95 seconds is about 67 at once.
        d.maxParticles = 90;
        d.looping = true;
        d.playOnAwake = false;
        d.rateOverTime = 70.0f;
        d.startLifetime = {0.8f, 0.95f};
        // Together with the lifetime this sets the reach: from 15 * 0.8 = 12 to 17 * 0.95, about
        // 16 units along the path. Changing either one changes which flames the water gets to.
        d.startSpeed = {15.0f, 17.0f};
        d.direction = {1.0f, 0.0f};
        d.spreadAngle = 7.0f;
        d.startSize = {0.55f, 0.75f};
        d.sizeOverLifeEnd = 1.5f;
        d.colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0.35f}};
        d.gravityModifier = 0.35f;
        d.sprites = {kit::sprite("fire_water_jet")};
        d.collision = true;
        // A mask with one bit set, so drops go past the truck, the road and the room areas and
        // collide with flames alone.
        d.collisionMask = 1 << kFlameLayer;
        auto& ps = jet.addComponent<eng::ParticleSystem>(d);
        ps.setOrderInLayer(30);
        cannonScript.water = &ps;
    }
    // Sits on the same object as the particle system whose collisions are switched on; its
    // extinguish puff is set later.
    auto& flameCount = jet.addComponent<OnCollisionFire>();
    kit::worldSprite(s, &canon, "CannonSprite", "fire_truck_cannon", {0.8f, 0.0f, 0}, "Default", 13);

    eng::GameObject& seat = s.createObject("Truck", &truck);  // where the driver sits
    seat.transform().setLocalPosition({-0.92f, 0.9f, 0});

    eng::GameObject& waterSplash = s.createObject("waterparti", &truck);
    waterSplash.transform().setLocalPosition({-1.0f, 1.2f, 0});
    puffEffect(waterSplash, "fire_water_jet", eng::Color::hex(0xFFFFFF), 12, 4.0f, 0.6f);
    // Made inactive, so the burst is held back until the director, which gets this object as
    // waterparti, needs it.
    waterSplash.setActive(false);

    eng::GameObject& exhaust = s.createObject("smoke", &truck);
    exhaust.transform().setLocalPosition({-2.3f, -0.55f, 0});
    {
        eng::ParticleSystemDef d;
        d.maxParticles = 30;
        d.rateOverTime = 12.0f;
        d.startLifetime = {0.6f, 1.0f};
        d.startSpeed = {0.6f, 1.2f};
        d.direction = {-1.0f, 0.4f};
        d.spreadAngle = 40.0f;
        d.startSize = {0.25f, 0.4f};
        d.sizeOverLifeEnd = 2.2f;
        d.startColor = eng::Color::hex(0x8A94A6, 0.8f);
        d.colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};
        d.sprites = {kit::sprite("wash_smoke_puff")};
        auto& ps = exhaust.addComponent<eng::ParticleSystem>(d);
        // One below the body's order of 10, so the smoke comes out from behind the truck.
        ps.setOrderInLayer(9);
        car.smoke = &ps;
    }

    // Stands at the top of the scene, not under the truck. The controller gets both the dust and
    // the spot on the truck it belongs to, particlePosition.
    eng::GameObject& dust = s.createObject("wheelParticle");
    {
        eng::ParticleSystemDef d;
        d.maxParticles = 40;
        d.rateOverTime = 25.0f;
        d.startLifetime = {0.4f, 0.8f};
        d.startSpeed = {1.0f, 2.5f};
        d.direction = {-1.0f, 0.6f};
        d.spreadAngle = 50.0f;
        d.startSize = {0.3f, 0.5f};
        d.sizeOverLifeEnd = 1.8f;
        d.startColor = eng::Color::hex(0xC89B6D, 0.85f);
        d.colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};
        d.sprites = {kit::sprite("wash_smoke_puff")};
        auto& ps = dust.addComponent<eng::ParticleSystem>(d);
        ps.setOrderInLayer(14);
        car.wheelParticle = &ps;
    }
    car.centerOfMass = &centre;
    car.particlePosition = &dustAt;

    // Wheels: bodies of their own on the truck's joints.
    const Vec2 axles[] = {{-1.0781f, -0.75f}, {1.2656f, -0.75f}};
    // Index 0 is the rear wheel and index 1 the front one, matching the order of axles.
    eng::WheelJoint2D* joints[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The wheels have no parent: each is a physics body of its own, and under the truck it
        // would also be carried along by the truck's transform. Each starts exactly at its joint's
        // anchor, so the suspension has nothing to pull together on the first step.
        eng::GameObject& w = kit::worldSprite(s, nullptr, i == 0 ? "WheelRear" : "WheelFront", "fire_truck_wheel",
                                              {kTruckStartX + axles[i].x, truckY + axles[i].y, 0}, "Default", 12);
        w.setLayer(kIgnoreRay);
        w.addComponent<eng::Rigidbody2D>().setMass(3.0f);
        w.addComponent<eng::CircleCollider2D>(0.58f).setFriction(1.2f);
        auto& j = truck.addComponent<eng::WheelJoint2D>();
        j.setConnectedBody(w.getComponent<eng::Rigidbody2D>());
        j.setAnchor(axles[i]);
        // Frequency, damping ratio and angle: 90 degrees makes the wheel travel up and down
        // relative to the truck.
        j.setSuspension({5.0f, 0.8f, 90.0f});
        // Speed 0 with up to 900 of torque; the joints go to the controller below as its two motor
        // wheels.
        j.setMotor({0.0f, 900.0f});
        joints[i] = &j;
    }
    car.motorWheel = joints[0];
    car.motorWheel1 = joints[1];

    // The two firefighters slide down the station's pole during the opening, then board.
    auto slide = [&](const char* name, const char* sprite, float x, float at) -> eng::GameObject& {
        eng::GameObject& d = kit::worldSprite(s, nullptr, name, sprite, {x, -4.6f, 0}, "Default", 20);
        // The negative scale and the sprite's flip each mirror the picture, so together they show
        // it the way it was drawn.
        d.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        d.getComponent<eng::SpriteRenderer>()->setFlipX(true);
        d.addComponent<eng::Animator>(
            stateDef("slide", {eng::AnimTrack::bob(-3.0f, 4.0f).at(at, 1.0f), eng::AnimTrack::walk(4.0f, 0.0f, 1.2f)}));
        d.addComponent<AnimatorController>().Items = {&d};
        // The caller's at value differs, 5.0 for the first and 6.2 for the second, so the two do
        // not slide in step. Both wait inactive for the director.
        d.setActive(false);
        return d;
    };
    eng::GameObject& dino1 = slide("Dino1", "fire_dino_1", -8.0f, 5.0f);
    eng::GameObject& dino2 = slide("Dino2", "fire_dino_2", -9.6f, 6.2f);

    // The road: a bridge, water pick-ups and obstacles.
    eng::GameObject& bridgeLeft = solidSprite(s, nullptr, "bridge1", "road_bridge_left", {115.0f, -6.6f, 0}, {10.4f, 1.6f}, 4);
    // Each half is 10.4 wide around 115 and 125, so they cross by 0.4 in the middle and reach 0.2
    // over the road tiles at both ends.
    eng::GameObject& bridgeRight =
        solidSprite(s, nullptr, "bridge2", "road_bridge_right", {125.0f, -6.6f, 0}, {10.4f, 1.6f}, 4);
    for (eng::GameObject* b : {&bridgeLeft, &bridgeRight}) {
        // The shaking is prepared but switched off; the sensor's script holds both halves.
        b->addComponent<eng::Animator>(stateDef("shake", {eng::AnimTrack::bob(0.06f, 0.35f)})).setEnabled(false);
    }
    sensorScript.bridge1 = &bridgeLeft;
    sensorScript.bridge2 = &bridgeRight;
    eng::GameObject& bridgeTrigger = s.createObject("BridgeTrigger");
    // Tags are compared as text, so a script that looks for this trigger has to use exactly this
    // spelling.
    bridgeTrigger.setTag("bridage");
    bridgeTrigger.setLayer(kIgnoreRay);
    bridgeTrigger.transform().setPosition({111.0f, -4.5f, 0});
    // Covers x 110.5 to 111.5. The sensor reaches 2.3 ahead of the truck's centre, so they first
    // touch with the truck at about x 108.2, just before the bridge.
    bridgeTrigger.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 4.0f}).setTrigger(true);

    eng::GameObject& roadWater = s.createObject("RoadWater");
    auto bobDef = stateDef("bob", {eng::AnimTrack::bob(0.18f, 1.2f)});
    for (int i = 0; i < 20; ++i) {
        // Spaced 11.5 apart, with 4 more from the tenth on. Number 8 is at 106 and number 9 at
        // 121.5, so none stands at the bridge's entrance; the last is at 236.5, well before the
        // end trigger.
        const float x = 14.0f + 11.5f * static_cast<float>(i) + (i >= 9 ? 4.0f : 0.0f);
        eng::GameObject& w = kit::worldSprite(s, &roadWater, "WaterPickup_" + std::to_string(i), "road_water_pickup",
                                              {x, groundAt(x) + 1.4f, 0}, "Default", 6);
        w.setTag("water");
        w.setLayer(kIgnoreRay);
        w.transform().setLocalScale({0.8f, 0.8f, 1});
        w.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 1.4f}).setTrigger(true);
        w.addComponent<eng::Animator>(bobDef);
    }

    struct Obstacle {
        float x;
        // Picks the entry in both tables below and the script, so the three must stay in the same
        // order.
        int kind;  // 0 crate, 1 pot, 2 drum
    };
    const Obstacle obstacles[] = {{52.0f, 0}, {97.0f, 1}, {163.0f, 2}, {207.0f, 0}, {236.0f, 1}};
    int n = 0;
    for (const Obstacle& o : obstacles) {
        const char* sprites[] = {"road_crate", "road_pot", "road_drum"};
        const Vec2 sizes[] = {{1.2f, 1.2f}, {1.0f, 1.3f}, {1.1f, 1.35f}};
        const Vec2 size = sizes[o.kind];
        // The running number keeps names apart when a kind repeats: road_crate_0 and road_crate_3.
        // Half the height is added so that the base rests on the road; the crate at x 52 gets
        // -6.66 + 0.6 = -6.06.
        eng::GameObject& go = kit::worldSprite(s, nullptr, std::string(sprites[o.kind]) + "_" + std::to_string(n++),
                                               sprites[o.kind], {o.x, groundAt(o.x) + size.y * 0.5f, 0}, "Default", 7);
        go.getComponent<eng::SpriteRenderer>()->setSize(size);
        go.setLayer(kIgnoreRay);
        // Frozen in place and rotation, so gravity cannot pull it down: its box is a trigger and
        // would not rest on the road.
        go.addComponent<eng::Rigidbody2D>().setConstraints(eng::RigidbodyConstraints2D::FreezeAll);
        go.addComponent<eng::BoxCollider2D>(size).setTrigger(true);
        // Each kind must set this in one of the branches below. A new kind without a branch would
        // leave it null and crash where the car is assigned.
        RoadObstacle* script = nullptr;
        if (o.kind == 0) script = &go.addComponent<ToInteract>();
        if (o.kind == 1) script = &go.addComponent<potInteract>();
        if (o.kind == 2) {
            auto& drum = go.addComponent<drumInteract>();
            eng::GameObject& boom = s.createObject("explosion", &go);
            drum.explosion = &puffEffect(boom, "fire_star", eng::Color::hex(0xFFD23F), 12, 5.0f, 0.5f);
            // puffEffect does not hold the burst back, so it is switched off here to wait for the
            // drum's script.
            drum.explosion->settings().playOnAwake = false;
            script = &drum;
        }
        script->car = &car;
    }

    eng::GameObject& end = s.createObject("EndCollider");
    end.setLayer(kIgnoreRay);
    end.transform().setPosition({kEndColliderX, kGroundAtBuilding + 3.0f, 0});
    // A wall 6 high standing on the ground, from y -4.75 to 1.25.
    end.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 6.0f}).setTrigger(true);

    // The buildings: three floors of flames each, a target area a floor.
    auto flameDef = stateDef("flicker", {eng::AnimTrack::squash({0.06f, 0.12f}, 0.45f)});
    // Builds one building with its flames and returns its parts. Rooms and Fire are filled in the
    // same loop, so the same index in both means the same floor, counted from the ground. Both
    // buildings stand at the same x, so they are made inactive and only one should be shown at a
    // time.
    auto makeBuilding = [&](const char* name, const char* floorPrefix, const char* roof, float roofHeight) {
        FiretruckStart::Building b;
        eng::GameObject& root = s.createObject(name);
        b.main = &root;
        for (int f = 0; f < 3; ++f) {
            // The middle of the floor: -0.25, 8.75 and 17.75.
            const float cy = kGroundAtBuilding + kFloorHeight * (static_cast<float>(f) + 0.5f);
            // The object's name is the sprite's name too, so a prefix needs pictures numbered 0 to
            // 2.
            kit::worldSprite(s, &root, std::string(floorPrefix) + std::to_string(f),
                             std::string(floorPrefix) + std::to_string(f), {kBuildingX, cy, 0}, "Default", 2);
            eng::GameObject& room = s.createObject("Room_" + std::to_string(f), &root);
            room.setLayer(kIgnoreRay);
            room.transform().setPosition({kBuildingX, cy, 0});
            // As tall as a floor, so the three areas meet without a gap or an overlap.
            auto& area = room.addComponent<eng::BoxCollider2D>(Vec2{8.6f, kFloorHeight});
            area.setTrigger(true);
            // Off at the start, so no floor can be hit as a target until its area is switched on.
            area.setEnabled(false);
            b.Rooms.push_back(&room);
            eng::GameObject& group = s.createObject("Fire_" + std::to_string(f), &root);
            b.Fire.push_back(&group);
            for (int i = 0; i < 21; ++i) {
                // Three rows of seven, filled from the bottom left.
                const int row = i / 7, col = i % 7;
                // Shifts each flame off the grid by a fixed pattern rather than by chance, so the
                // fire looks the same on each run: up to 0.16 sideways and 0.24 up or down. For
                // floor 1, flame 8, the shifts are 0.16 and -0.24, which puts it at about (271.96,
                // 8.41).
                const float jx = (((i * 7 + f * 3) % 5) - 2) * 0.08f, jy = (((i * 3 + f) % 5) - 2) * 0.12f;
                const Vec3 at{kBuildingX - 3.3f + 1.1f * static_cast<float>(col) + jx,
                              cy - 2.8f + 2.7f * static_cast<float>(row) + jy, 0};
                // The three flame pictures take turns, starting one later on each floor, so flame
                // 0 of floor 1 uses fire_flame_2. Higher rows are drawn over lower ones.
                eng::GameObject& flame = kit::worldSprite(
                    s, &group, "Flame_" + std::to_string(f) + "_" + std::to_string(i),
                    std::string("fire_flame_") + std::to_string(1 + (i + f) % 3), at, "Default", 5 + row);
                flame.setTag("fire");
                flame.setLayer(kFlameLayer);
                flame.getComponent<eng::SpriteRenderer>()->setSize({1.05f, 1.3f});
                // A little smaller than the picture and, unlike the room areas, not a trigger.
                flame.addComponent<eng::BoxCollider2D>(Vec2{0.95f, 1.2f});
                flame.addComponent<eng::Animator>(flameDef);
            }
        }
        // Sunk 0.1 into the top floor to hide the seam. roofHeight only places the roof and does
        // not size it, so it has to match the picture's own height: 4 for the house puts its
        // centre at 22.25 + 2 - 0.1 = 24.15.
        kit::worldSprite(s, &root, std::string(name) + "Roof", roof,
                         {kBuildingX, kGroundAtBuilding + 3 * kFloorHeight + roofHeight * 0.5f - 0.1f, 0}, "Default", 3);
        root.setActive(false);
        return b;
    };
    // The house is entry 0 and the office entry 1.
    director.building = {makeBuilding("House", "house_floor_", "house_roof", 4.0f),
                         makeBuilding("Office", "office_floor_", "office_roof", 3.0f)};

    eng::GameObject& puff = s.createObject("extinguish");
    puffEffect(puff, "fire_extinguish_puff", eng::Color::hex(0xFFFFFF, 0.9f), 6, 1.5f, 0.55f);
    puff.setActive(false);
    // One puff object serves the whole fire; the jet's script gets it inactive.
    flameCount.extinguish = &puff;

    // Smoke over the roof once the truck has arrived.
    eng::GameObject& endpoint = s.createObject("endpoint");
    // At y 26.75, just above the taller roof, whose top is at 26.15, so the same smoke fits both
    // buildings.
    endpoint.transform().setPosition({kBuildingX, kGroundAtBuilding + 3 * kFloorHeight + 4.5f, 0});
    {
        eng::ParticleSystemDef d;
        d.maxParticles = 40;
        d.rateOverTime = 8.0f;
        d.startLifetime = {2.5f, 3.5f};
        d.startSpeed = {1.0f, 1.6f};
        d.spreadAngle = 30.0f;
        d.shape = eng::EmitShape::Box;
        d.shapeSize = {6.0f, 0.5f};
        d.startSize = {0.8f, 1.2f};
        d.sizeOverLifeEnd = 2.5f;
        d.startColor = eng::Color::hex(0x4A5060, 0.7f);
        d.colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};
        d.sprites = {kit::sprite("wash_smoke_puff")};
        // Order 1 is behind the floors and the roof.
        endpoint.addComponent<eng::ParticleSystem>(d).setOrderInLayer(1);
    }
    endpoint.setActive(false);

    std::vector<eng::ParticleSystem*> confetti;
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& c = s.createObject("Celebration_" + std::to_string(i));
        // At x 264 and 278; the directions below lean towards each other, so the two bursts cross
        // in front of the building.
        c.transform().setPosition({264.0f + 14.0f * static_cast<float>(i), 5.0f, 0});
        eng::ParticleSystemDef d;
        d.maxParticles = 60;
        d.duration = 2.0f;
        d.looping = false;
        // Each system stays silent until started; the director gets both as endLevel.
        d.playOnAwake = false;
        d.rateOverTime = 0.0f;
        d.bursts = {{0.0f, 50}};
        d.startLifetime = {2.0f, 3.0f};
        d.startSpeed = {4.0f, 8.0f};
        d.direction = {i == 0 ? 0.5f : -0.5f, 1.0f};
        d.spreadAngle = 60.0f;
        d.startSize = {0.5f, 0.8f};
        d.angularVelocity = {-180.0f, 180.0f};
        d.gravityModifier = 0.4f;
        d.sprites = {kit::sprite("fire_confetti_1"), kit::sprite("fire_confetti_2"), kit::sprite("fire_confetti_3"),
                     kit::sprite("fire_confetti_4"), kit::sprite("fire_star")};
        auto& ps = c.addComponent<eng::ParticleSystem>(d);
        ps.setOrderInLayer(50);
        confetti.push_back(&ps);
    }

    // The interface: pedals, speed meter, water gauge, hints and the black fade.
    eng::GameObject& ui = kit::canvas(s);
    // One input component on the canvas serves both pedals, the needle, the hills and the truck's
    // rumble.
    auto& pedals = ui.addComponent<CarInput>();
    pedals.carController = &car;
    pedals.scroll = {&hillScroll};
    pedals.TruckAni = &bodySprite;
    // This car is the pedals' CarInput, not the CarController that the obstacles get under the
    // same field name.
    sensorScript.car = &pedals;

    // No click action is passed: a pedal works while it is held, so press and release are handled
    // separately.
    eng::GameObject& throttle = kit::button(s, ui, "Throttle", "gas_pedal", {730, -320}, {340, 392}, nullptr);
    // Capturing pedals by reference is sound although it is a local name, because it refers to the
    // component in the scene and not to a variable of this function.
    kit::buttonOf(throttle).onPress().add([&pedals] {
        pedals.Gas();
        pedals.startMeter();
    });
    // Ends both the drive and the meter's movement. Without it the truck would go on driving after
    // the finger is lifted.
    kit::buttonOf(throttle).onRelease().add([&pedals] {
        pedals.ReleaseGasBrake();
        pedals.stopMeter();
    });
    eng::GameObject& brakes = kit::button(s, ui, "breaks", "brake_pedal", {-730, -320}, {340, 392}, nullptr);
    kit::buttonOf(brakes).onPress().add([&pedals] {
        pedals.Brake();
        pedals.brakeMeter();
    });
    kit::buttonOf(brakes).onRelease().add([&pedals] {
        pedals.ReleaseGasBrake();
        pedals.stopMeter();
    });

    // Groups the frame, the dial and the needle, so the director can show or hide them as one.
    eng::GameObject& distance = s.createObject("Distance", &ui);
    kit::image(s, distance, "DistanceFrame", "fire_distance_frame", {0, 450}, {480, 140});
    kit::image(s, distance, "SpeedMeter", "speed_meter_dial", {0, -380}, {300, 300});
    // An empty pivot at the dial's centre. The picture is its child, moved up by 62, so turning
    // this object swings the needle round the dial instead of spinning it about its own middle.
    eng::GameObject& needle = s.createObject("needle", &distance);
    needle.transform().setLocalPosition({0, -380, 0});
    needle.addComponent<eng::UiRect>(Vec2{10, 10});
    // The resting position, leaning to the left.
    needle.transform().setLocalRotation(70.0f);
    kit::image(s, needle, "NeedlePicture", "speed_meter_needle", {0, 62}, {42, 210});
    pedals.needle = &needle;

    eng::GameObject& gauge = kit::image(s, ui, "WaterGauge", "fire_water_gauge_frame", {-840, 140}, {150, 440});
    eng::GameObject& fill = kit::image(s, gauge, "water", "fire_water_gauge_fill", {0, -182}, {88, 340});
    // With the pivot at the bottom, scaling y makes the water rise from the base. At 0.5 it is 170
    // high, from -182 to -12 in the gauge; with a centred pivot it would grow both ways.
    fill.getComponent<eng::UiRect>()->setPivot({0.5f, 0.0f});
    // Starts empty; the director gets this picture as water and a y scale of 1 is a full gauge.
    fill.transform().setLocalScale({1.0f, 0.0f, 1.0f});
    kit::image(s, gauge, "WaterDrop", "fire_water_drop_icon", {0, 270}, {90, 120});

    eng::GameObject& raceHand = kit::image(s, ui, "raceAssistance", "pointing_hand", {730, -40}, {200, 220});
    // The bob is in canvas units here, hence 30 where the world's bobs are a fraction of a unit.
    raceHand.addComponent<eng::Animator>(stateDef("point", {eng::AnimTrack::bob(-30.0f, 0.9f)}));
    raceHand.setActive(false);
    // The director holds the same hand as raceAssistance, so either side may find it already shown
    // or hidden by the other.
    pedals.raceAssist = &raceHand;

    eng::GameObject& floorHand = kit::image(s, ui, "handlevel1", "fire_floor_hint_hand", {300, -260}, {230, 283});
    floorHand.addComponent<eng::Animator>(stateDef("point", {eng::AnimTrack::bob(-30.0f, 0.9f)}));
    floorHand.setActive(false);
    // Shared in the same way: the director gets this hand too.
    cannonScript.handlevel1 = &floorHand;

    kit::button(s, ui, "forBack_5", "back_button", {-840, 440}, {160, 160}, [&director] { director.forBack(5); });

    eng::GameObject& black = kit::panel(s, ui, "BackImage", eng::Color{0, 0, 0, 0}, {0, 0}, {1920, 1080});
    // Covers windows of another shape than 1920 by 1080, which would otherwise keep uncovered
    // strips at the edges.
    black.getComponent<eng::UiImage>()->setStretchToCanvas(true);
    // Inactive and fully transparent, so a fade has to activate it and also raise its alpha.
    black.setActive(false);

    // Everything the director steers must be set here or above, since it is given pointers and not
    // names. Several of these objects are still inactive at this point.
    director.Throttle = &throttle;
    director.breaks = &brakes;
    director.Distance = &distance;
    director.waterparti = &waterSplash;
    // The gauge's fill, not the jet; the jet is reached through parti.
    director.water = &fill;
    director.Dino1 = &dino1;
    director.Dino2 = &dino2;
    // The driver's seat on the truck, not the truck itself, despite the name.
    director.Truck = &seat;
    director.CanonTop = &canonTop;
    director.endpoint = &endpoint;
    director.BackImage = &black;
    director.parti = &cannonScript;
    director.firetruckbody = &bodySprite;
    director.firetruckbodyburned = &burnt;
    director.window = &window;
    director.windowbroken = &windowBroken;
    director.raceAssistance = &raceHand;
    director.endLevel = confetti;
    director.handlevel1 = &floorHand;
    director.bell = &bell;
    director.canon = &canon;
    director.RoadWater = &roadWater;
}

// Scene 6: the fire-truck mission. The station on the left, a hilly road with a bridge, water pick-ups
// and obstacles, and the burning house and office at the end of the road. Floors stand on the ground in
// front of the building (fire_layout.h), so the director's camera and ladder stops frame floors 0, 1
// and 2.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "game/core/animator_controller.h"
#include "game/core/scroll_back_ground.h"
#include "game/core/smooth_follow_2d.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"
#include "game/driving/driving_pieces.h"
#include "game/fire/drum_interact.h"
#include "game/fire/fire_layout.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/for_collision.h"
#include "game/fire/for_particle.h"
#include "game/fire/on_collision_fire.h"
#include "game/fire/pot_interact.h"
#include "game/fire/to_interact.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace fireScene {

using eng::Vec2;
using eng::Vec3;
using fireLayout::kBuildingX;
using fireLayout::kFloorHeight;
using fireLayout::kGroundAtBuilding;

namespace {

// The span the bridge crosses, where the road's level is the same at both ends.
constexpr float kGapFrom = 110.0f;
constexpr float kGapTo = 130.0f;

// The road's top surface, a point every 10 units from x -30 to 300; the bridge spans 110..130.
const std::vector<Vec2>& roadPoints() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and the many height lookups share one table.
    static const std::vector<Vec2> pts = [] {
        // Entry i belongs to x = -30 + 10i. The first five equal kStationGround, entries 14 to 16
        // (x 110 to 130) hold -6.0 across the bridge, and from entry 26 (x 230) on they equal
        // kGroundAtBuilding. Changing one of those levels means changing the constant that matches
        // it, or the station, bridge or building leaves the road.
        const float ys[] = {-8.6f,  -8.6f,  -8.6f,  -8.6f,  -8.6f,  -8.2f,  -7.3f, -6.4f, -6.5f,
                            -7.3f,  -8.0f,  -7.5f,  -6.6f,  -6.0f,  -6.0f,  -6.0f, -6.0f, -6.3f,
                            -5.5f,  -4.5f,  -4.0f,  -4.6f,  -5.6f,  -6.0f,  -5.6f, -5.0f, -4.75f,
                            -4.75f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f, -4.75f};
        std::vector<Vec2> v;
        for (size_t i = 0; i < std::size(ys); ++i)
            v.push_back({-30.0f + 10.0f * static_cast<float>(i), ys[i]});
        return v;
    }();
    return pts;
}

// Handles passed on by buildFireMission: the first three go into its result, while the skies reach
// the director through wireDirector.
struct World {
    eng::GameObject* camera = nullptr;
    FiretruckStart* director = nullptr;
    ScrollBackGround* hills = nullptr;
    std::vector<eng::SkyMaterial> skies;
};

// The camera starts above the station; the director pans it down from there.
World buildSkyAndCamera(eng::Scene& s) {
    DrivingView view = buildDrivingView(s, 7.0f, {-8.0f, 8.0f, fireLayout::kCameraZ});
    World w{.camera = view.camera, .hills = view.hills, .skies = view.skies};
    w.director = &w.camera->addComponent<FiretruckStart>();
    w.camera->addComponent<SmoothFollow2D>();
    return w;
}

// The road's scenery (ground, station, bridge, obstacles, water) hangs under `track`, so that a scene
// flying over other scenery can hide it whole.
void buildRoad(eng::Scene& s, eng::GameObject& track) {
    eng::GameObject& ground =
        buildRoadFrom(s, {.points = roadPoints(), .gapFrom = kGapFrom, .gapTo = kGapTo, .depth = 9.0f});
    ground.transform().setParent(&track.transform(), true);
    // Behind the station the road ends in a wall: a truck or ambulance reversed past its start fell off
    // the road's end for good.
    eng::GameObject& wall = s.createObject("RoadStartWall", &ground);
    // The wall is 8 high and centred 4 above the station's ground, so its foot rests on the road.
    // It stands 8 units inside the road's start at x -30, which leaves ground under a truck that
    // touches it.
    wall.transform().setPosition({kRoadStartWallX, kStationGround + 4.0f, 0});
    // Without friction a wheel driven against the wall finds no grip to climb by.
    wall.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 8.0f}).setFriction(0.0f);
}

// The station's picture ends up in FireMission and the bell in the director.
struct StationSet {
    eng::GameObject* station = nullptr;
    eng::GameObject* bell = nullptr;
};

StationSet buildStation(eng::Scene& s, eng::GameObject& track) {
    eng::GameObject& station = kit::worldSprite(s, &track, "FireStation", "fire_station",
                                                {-12.5f, kStationGround + 4.5f, 0}, "Default", 3);
    eng::GameObject& bell =
        kit::worldSprite(s, &track, "bell", "fire_station_bell", {-12.5f, -3.1f, 0}, "Default", 4);
    bell.transform().setLocalScale({0.6f, 0.6f, 1});
    bell.addComponent<eng::Animator>(kit::oneState("ring", {eng::AnimTrack::walk(12.0f, 0.0f, 0.5f)}));
    // Hidden at the start; the director receives the bell's handle and the ringing animation is
    // already on it.
    bell.setActive(false);
    return {&station, &bell};
}

struct Firefighters {
    eng::GameObject* dino1 = nullptr;
    eng::GameObject* dino2 = nullptr;
};

// The two firefighters slide down the station's pole during the opening, then board.
Firefighters buildFirefighters(eng::Scene& s) {
    auto slide = [&](const char* name, const char* sprite, float x, float at) -> eng::GameObject* {
        eng::GameObject& d = kit::worldSprite(s, nullptr, name, sprite, {x, -4.6f, 0}, "Default", 20);
        // The mirrored scale and the flipped picture cancel out: the sprite shows as it was drawn,
        // while the object's own x axis points left.
        d.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        d.getComponent<eng::SpriteRenderer>()->setFlipX(true);
        d.addComponent<eng::Animator>(kit::oneState("slide", {eng::AnimTrack::bob(-3.0f, 4.0f).at(at, 1.0f),
                                                              eng::AnimTrack::walk(4.0f, 0.0f, 1.2f)}));
        // The controller's list holds the very object it sits on.
        d.addComponent<AnimatorController>().Items = {&d};
        d.setActive(false);
        return &d;
    };
    return {slide("Dino1", "fire_dino_1", -8.0f, 5.0f), slide("Dino2", "fire_dino_2", -9.6f, 6.2f)};
}

void buildBridge(eng::Scene& s, eng::GameObject& track, forCollision& sensor) {
    // The deck's top is 107 of the picture's 192 pixels down: it lies on the road's line over the gap.
    constexpr Vec2 kBridgeSize{10.4f, 1.6f};
    // The picture's centre is raised so that its deck line meets the road: 1.6 x (107/192 - 0.5)
    // is about 0.09, which puts the centre near -5.91. The picture's top is then near -5.11, and
    // the deck, 0.89 below that, lies at -6.0.
    const float y = groundAt(kGapFrom) + kBridgeSize.y * (107.0f / 192.0f - 0.5f);
    // Each half is 10.4 wide on a 10-unit share of the gap. They cover 109.8 to 120.2 and 119.8 to
    // 130.2, so they overlap by 0.4 in the middle and reach 0.2 over each bank.
    eng::GameObject& left =
        kit::sizedSprite(s, &track, "bridge1", "road_bridge_left", {115.0f, y, 0}, kBridgeSize, 4);
    eng::GameObject& right =
        kit::sizedSprite(s, &track, "bridge2", "road_bridge_right", {125.0f, y, 0}, kBridgeSize, 4);
    for (eng::GameObject* b : {&left, &right}) {
        // The shake is attached but switched off, so the bridge lies still until the animator is
        // enabled.
        b->addComponent<eng::Animator>(kit::oneState("shake", {eng::AnimTrack::bob(0.06f, 0.35f)}))
            .setEnabled(false);
    }
    // The sensor must already exist here, and buildFireMission reads both halves back from it
    // afterwards.
    sensor.bridge1 = &left;
    sensor.bridge2 = &right;
    eng::GameObject& trigger = s.createObject("BridgeTrigger");
    trigger.setTag("bridage");
    trigger.setLayer(kIgnoreRay);
    // Covers x 110.5 to 111.5, just past the near bank, and y -6.5 to -2.5, so it reaches from
    // below the deck up across the truck's path. It has no parent, so hiding the track does not
    // switch it off.
    trigger.transform().setPosition({111.0f, -4.5f, 0});
    trigger.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 4.0f}).setTrigger(true);
}

eng::GameObject& buildWaterPickups(eng::Scene& s, eng::GameObject& track) {
    eng::GameObject& roadWater = s.createObject("RoadWater", &track);
    auto bob = kit::oneState("bob", {eng::AnimTrack::bob(0.18f, 1.2f)});
    for (int i = 0; i < 20; ++i) {
        // Pick-ups are 11.5 apart, with one wider step of 15.5 between the ninth and the tenth: i
        // = 8 gives 106, i = 9 gives 14 + 103.5 + 4 = 121.5. The last, i = 19, stands at 236.5,
        // before the end collider at 257.
        const float x = 14.0f + 11.5f * static_cast<float>(i) + (i >= 9 ? 4.0f : 0.0f);
        eng::GameObject& w = kit::worldSprite(s, &roadWater, "WaterPickup_" + std::to_string(i),
                                              "road_water_pickup", {x, groundAt(x) + 1.4f, 0}, "Default", 6);
        w.setTag("water");
        w.setLayer(kIgnoreRay);
        w.transform().setLocalScale({0.8f, 0.8f, 1});
        // A trigger, so the truck drives through the pick-up instead of bumping into it.
        w.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 1.4f}).setTrigger(true);
        w.addComponent<eng::Animator>(bob);
    }
    return roadWater;
}

// Crates, pots and a drum on the road: the truck pushes them aside (the drum goes off).
void buildObstacles(eng::Scene& s, eng::GameObject& track, CarController& car) {
    // The values index `looks`, so the two lists must keep the same order.
    enum Kind { Crate, Pot, Drum };
    struct Look {
        const char* sprite;
        Vec2 size;
    };
    const Look looks[] = {
        {"road_crate", {1.2f, 1.2f}}, {"road_pot", {1.0f, 1.3f}}, {"road_drum", {1.1f, 1.35f}}};
    const struct {
        float x;
        Kind kind;
    } obstacles[] = {{52.0f, Crate}, {97.0f, Pot}, {163.0f, Drum}, {207.0f, Crate}, {236.0f, Pot}};
    int n = 0;
    for (const auto& o : obstacles) {
        const Look& look = looks[o.kind];
        // The centre is lifted by half the height to stand the obstacle on the road: the pot at x
        // 236, on the flat stretch at -4.75, gets its centre at -4.10. The running number keeps
        // the names apart when a sprite is used twice.
        eng::GameObject& go =
            kit::sizedSprite(s, &track, std::string(look.sprite) + "_" + std::to_string(n++), look.sprite,
                             {o.x, groundAt(o.x) + look.size.y * 0.5f, 0}, look.size, 7);
        go.setLayer(kIgnoreRay);
        // Frozen, the body neither falls nor turns, which it otherwise would, because a trigger
        // does not rest on the road.
        go.addComponent<eng::Rigidbody2D>().setConstraints(eng::RigidbodyConstraints2D::FreezeAll);
        go.addComponent<eng::BoxCollider2D>(look.size).setTrigger(true);
        // Each of the three kinds sets this in its own branch. A new kind needs one too, since the
        // pointer is used below without a test.
        RoadObstacle* script = nullptr;
        if (o.kind == Crate) script = &go.addComponent<ToInteract>();
        if (o.kind == Pot) script = &go.addComponent<potInteract>();
        if (o.kind == Drum) {
            auto& drum = go.addComponent<drumInteract>();
            eng::GameObject& boom = s.createObject("explosion", &go);
            drum.explosion = &effects::puff(boom, "fire_star", eng::Color::hex(0xFFD23F), 12, 5.0f, 0.5f);
            // Its object stays active, so the burst must be told not to play at the start of the
            // scene. The truck's splash and the extinguishing puff are held back by an inactive
            // object instead.
            drum.explosion->settings().playOnAwake = false;
            script = &drum;
        }
        script->car = &car;
        // One below the road's own draw order, which is the order of something behind the road.
        script->fallOrder = kRoadOrder - 1;
    }
}

void buildEndOfRoad(eng::Scene& s) {
    eng::GameObject& end = s.createObject("EndCollider");
    end.setLayer(kIgnoreRay);
    // The distance bar takes the same x as its far end, so it is full where this trigger stands.
    // The box runs from the ground at -4.75 up to 1.25.
    end.transform().setPosition({kEndColliderX, kGroundAtBuilding + 3.0f, 0});
    end.addComponent<eng::BoxCollider2D>(Vec2{1.0f, 6.0f}).setTrigger(true);
}

// One building: three floors, each with its target area (off until the director opens it) and a group
// of 21 flames.
FiretruckStart::Building buildBuilding(eng::Scene& s, const char* name, const char* floorPrefix,
                                       const char* roof, float roofHeight) {
    auto flicker = kit::oneState("flicker", {eng::AnimTrack::squash({0.06f, 0.12f}, 0.45f)});
    FiretruckStart::Building b;
    eng::GameObject& root = s.createObject(name);
    b.main = &root;
    for (int f = 0; f < fireLayout::kFloors; ++f) {
        // The middle of floor f: -0.25, 8.75 and 17.75 for the three floors.
        const float cy = kGroundAtBuilding + kFloorHeight * (static_cast<float>(f) + 0.5f);
        kit::worldSprite(s, &root, floorPrefix + std::to_string(f), floorPrefix + std::to_string(f),
                         {kBuildingX, cy, 0}, "Default", 2);
        eng::GameObject& room = s.createObject("Room_" + std::to_string(f), &root);
        room.setLayer(kIgnoreRay);
        room.transform().setPosition({kBuildingX, cy, 0});
        // As tall as a floor, so the three areas meet without a gap between them.
        auto& area = room.addComponent<eng::BoxCollider2D>(Vec2{8.6f, kFloorHeight});
        area.setTrigger(true);
        area.setEnabled(false);
        b.Rooms.push_back(&room);
        eng::GameObject& group = s.createObject("Fire_" + std::to_string(f), &root);
        // Pushed once per floor, like the room above, so the same index in `Rooms` and `Fire`
        // means the same floor.
        b.Fire.push_back(&group);
        for (int i = 0; i < 21; ++i) {
            const int row = i / 7, col = i % 7;
            // A fixed scatter computed from the indices, so the flames look uneven yet stand in
            // the same places on every run. Each remainder is 0 to 4, less 2, which gives at most
            // 0.16 sideways and 0.24 up or down.
            const float jx = (((i * 7 + f * 3) % 5) - 2) * 0.08f, jy = (((i * 3 + f) % 5) - 2) * 0.12f;
            // Seven columns 1.1 apart and three rows 2.7 apart around the floor's middle. For
            // floor 1, flame 10 is row 1, column 3 with offsets 0.08 and -0.12: x = 274 - 3.3 +
            // 3.3 + 0.08 = 274.08, y = 8.75 - 2.8 + 2.7 - 0.12 = 8.53.
            const Vec3 at{kBuildingX - 3.3f + 1.1f * static_cast<float>(col) + jx,
                          cy - 2.8f + 2.7f * static_cast<float>(row) + jy, 0};
            eng::GameObject& flame =
                s.createObject("Flame_" + std::to_string(f) + "_" + std::to_string(i), &group);
            // These are world coordinates given as local ones, which works because the building's
            // root and the flame group both stay at the origin. Moving either would shift the
            // flames.
            flame.transform().setLocalPosition(at);
            flame.setTag("fire");
            // The water jet's collision mask holds this layer alone, so a flame on another layer
            // would not be hit.
            flame.setLayer(kFlameLayer);
            flame.addComponent<eng::BoxCollider2D>(Vec2{0.95f, 1.2f});
            // The flicker squashes the picture alone: the hit area stays as it is, so physics never has
            // to rebuild it.
            kit::sizedSprite(s, &flame, "picture", "fire_flame_" + std::to_string(1 + (i + f) % 3), {0, 0, 0},
                             {1.05f, 1.3f}, 5 + row)
                .addComponent<eng::Animator>(flicker);
        }
    }
    // Half the roof's height above the top floor's upper edge at 22.25, less 0.1 so that the roof
    // overlaps the floor and no seam shows. The house's roof of 4.0 is centred at 24.15.
    // `roofHeight` has to match the picture for this to hold.
    const float roofY = kGroundAtBuilding + fireLayout::kFloors * kFloorHeight + roofHeight * 0.5f - 0.1f;
    kit::worldSprite(s, &root, std::string(name) + "Roof", roof, {kBuildingX, roofY, 0}, "Default", 3);
    // The whole building starts hidden, and its flames and rooms with it.
    root.setActive(false);
    return b;
}

// The pieces part ways later: `extinguish` goes to the ladder's flame counter, the other two to
// the director.
struct Finale {
    eng::GameObject* extinguish = nullptr;
    eng::GameObject* endpoint = nullptr;
    std::vector<eng::ParticleSystem*> confetti;
};

// The puff of a flame going out, the smoke over the roof once the truck is there, and the celebration.
Finale buildBuildingEffects(eng::Scene& s) {
    Finale f;
    f.extinguish = &s.createObject("extinguish");
    effects::puff(*f.extinguish, "fire_extinguish_puff", eng::Color::hex(0xFFFFFF, 0.9f), 6, 1.5f, 0.55f);
    f.extinguish->setActive(false);
    f.endpoint = &s.createObject("endpoint");
    // At 26.75, a little over the house's roof, whose top is near 26.15.
    f.endpoint->transform().setPosition(
        {kBuildingX, kGroundAtBuilding + fireLayout::kFloors * kFloorHeight + 4.5f, 0});
    effects::roofSmoke(*f.endpoint);
    f.endpoint->setActive(false);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& c = s.createObject("Celebration_" + std::to_string(i));
        // The bursts stand at x 264 and 278, on either side of the building's centre at 274. The
        // first leans right and the second left, so they meet in front of it.
        c.transform().setPosition({264.0f + 14.0f * static_cast<float>(i), 5.0f, 0});
        f.confetti.push_back(&effects::confetti(c, i == 0 ? 0.5f : -0.5f));
    }
    return f;
}

// Every field of the director, in one place.
void wireDirector(FiretruckStart& d, const World& w, const Truck& t, const Ladder& l,
                  const Firefighters& crew, eng::GameObject& bell, eng::GameObject& roadWater,
                  std::vector<FiretruckStart::Building> buildings, const Finale& f, const Controls& c) {
    // Stores handles only; nothing is created or started here. A new field of the director that
    // the mission must fill belongs in this list.
    d.Throttle = c.throttle;
    d.breaks = c.brakes;
    d.Distance = c.distance;
    d.waterparti = t.waterSplash;
    // The fill inside the gauge; the frame around it is passed separately on the next line.
    d.water = c.gaugeFill;
    d.waterGauge = c.gauge;
    d.Dino1 = crew.dino1;
    d.Dino2 = crew.dino2;
    // This is the seat, an empty object under the truck where the second firefighter rides, and
    // not the truck's root.
    d.Truck = t.seat;
    d.CanonTop = l.top;
    d.endpoint = f.endpoint;
    d.BackImage = c.black;
    d.parti = l.cannon;
    // The list came in by value, so it can be moved on without copying the rooms and flame groups.
    d.building = std::move(buildings);
    d.firetruckbody = t.body;
    d.firetruckbodyburned = t.burnt;
    d.window = t.window;
    d.windowbroken = t.windowBroken;
    d.raceAssistance = c.raceHand;
    d.skybox = w.skies;
    d.endLevel = f.confetti;
    d.handlevel1 = c.floorHand;
    d.bell = &bell;
    d.canon = l.canon;
    d.stadiumScene.RoadWater = &roadWater;
}

}  // namespace

// The table runs on across the gap at -6.0, so the bridge and the pick-up above it can ask for a
// height there as well.
float groundAt(float x) {
    return roadHeightAt(roadPoints(), x);
}

// The order follows the handles: the truck comes before its ladder, effects, wheels and the
// bridge, which needs the sensor, and the controls come after the truck and hills they drive. The
// director is wired last, once every handle it takes exists.
FireMission buildFireMission(eng::Scene& s) {
    FireMission m;
    World world = buildSkyAndCamera(s);
    m.camera = world.camera;
    m.director = world.director;
    m.hills = world.hills;
    m.previousTrack = &s.createObject("previousTrack");
    buildRoad(s, *m.previousTrack);
    const StationSet station = buildStation(s, *m.previousTrack);
    m.fireStation = station.station;
    m.truck = buildTruck(s);
    Ladder ladder = buildLadder(s, *m.truck.root);
    buildTruckEffects(s, m.truck);
    buildWheels(s, m.truck);
    Firefighters crew = buildFirefighters(s);
    buildBridge(s, *m.previousTrack, *m.truck.sensor);
    m.bridge1 = m.truck.sensor->bridge1;
    m.bridge2 = m.truck.sensor->bridge2;
    eng::GameObject& roadWater = buildWaterPickups(s, *m.previousTrack);
    buildObstacles(s, *m.previousTrack, *m.truck.car);
    buildEndOfRoad(s);
    // The order fixes the indices the director sees: the house is 0 and the office 1.
    std::vector<FiretruckStart::Building> buildings = {
        buildBuilding(s, "House", "house_floor_", "house_roof", 4.0f),
        buildBuilding(s, "Office", "office_floor_", "office_roof", 3.0f)};
    Finale finale = buildBuildingEffects(s);
    // The flame counter was made with the ladder, before the puff existed, so the two are joined
    // here. The next links wait for the controls in the same way.
    ladder.flameCount->extinguish = finale.extinguish;
    m.controls = buildControls(s, *m.truck.car, *world.hills, *m.truck.body);
    ladder.cannon->handlevel1 = m.controls.floorHand;
    m.truck.sensor->car = m.controls.pedals;
    wireDirector(*m.director, world, m.truck, ladder, crew, *station.bell, roadWater, std::move(buildings),
                 finale, m.controls);
    return m;
}

}  // namespace fireScene

void buildFireTruckMission(eng::Scene& s) {
    addSceneBasics(s, PanelButtons{.home = true, .retry = true});
    fireScene::FireMission m = fireScene::buildFireMission(s);
    FiretruckStart& director = *m.director;
    // The click handler keeps a reference to the director, a component on the camera's object, and
    // not to `m`, which is gone when this function returns.
    kit::buttonOf(*m.controls.backButton).onClick().add([&director] { director.forBack(5); });
}

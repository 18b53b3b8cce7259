// Scene 14's flight: the helicopter the child flies, the town along the way, the burning house and the
// rescue area in front of it.
#include <string>

#include "engine/fx/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/driving_pieces.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"

namespace heliScene {

using eng::Vec2;
using eng::Vec3;

namespace {

// The flown helicopter: its parent carries the controller; it is tagged "Player" for the camera and
// the rescue area.
void buildHelicopter(eng::Scene& s, Flight& f) {
    eng::GameObject& root = s.createObject("HeliFlight");
    f.helli = &s.createObject("helli", &root);
    f.helli->setTag("Player");
    f.helli->addComponent<eng::BoxCollider2D>(Vec2{4.2f, 2.2f});
    f.helli->setActive(false);
    f.controller = &flownHelicopter<HeliController>(s, root, *f.helli, kStart, kHeliSpeed, "HeliBody");
}

// Far hills and clouds behind the town.
eng::GameObject& buildBackground(eng::Scene& s) {
    eng::GameObject& bg = s.createObject("bg");
    for (int i = 0; i < 7; ++i) {
        const float x = -20.0f + 24.0f * static_cast<float>(i);
        hillsPicture(s, &bg, "FarHills_" + std::to_string(i), {x, kGround + 1.4f, 0}, {24.0f, 3.0f}, -30);
        kit::sizedSprite(s, &bg, "Cloud_" + std::to_string(i), "heli_cloud",
                         {x + 7.0f, 1.6f - (i % 2) * 1.4f, 0}, {3.2f, 1.6f}, -29);
    }
    bg.setActive(false);
    return bg;
}

// Houses and trees, all below the band the helicopter flies in; none near the burning house.
eng::GameObject& buildTown(eng::Scene& s) {
    eng::GameObject& town = s.createObject("buildings");
    int n = 0;
    for (float x = -12.0f; x < 96.0f; x += 6.5f) {
        if (x > kHouseX - 9.0f && x < kHouseX + 5.0f) continue;
        townHouseOrTree(s, town, "TownHouse_", "Tree_", x, kGround, n++);
    }
    town.setActive(false);
    return town;
}

}  // namespace

void townHouseOrTree(eng::Scene& s, eng::GameObject& parent, const char* house, const char* tree, float x,
                     float ground, int n) {
    if (n % 3 == 2) {
        kit::sizedSprite(s, &parent, tree + std::to_string(n), "heli_tree", {x, ground + 1.1f, 0},
                         {1.8f, 2.4f}, 4);
    } else {
        kit::sizedSprite(s, &parent, house + std::to_string(n), "heli_town_house", {x, ground + 1.2f, 0},
                         {2.6f, 2.6f}, 4);
    }
}

Flight buildFlight(eng::Scene& s) {
    Flight f;
    buildHelicopter(s, f);
    f.bg = &buildBackground(s);
    f.buildings = &buildTown(s);
    f.set = &s.createObject("set");
    eng::GameObject& ground =
        buildRoadFrom(s, {.points = {{-40.0f, kGround}, {140.0f, kGround}}, .depth = 7.5f});
    ground.transform().setParent(&f.set->transform(), true);
    // The house that burns, its fire reaching up into the band the helicopter flies in.
    kit::sizedSprite(s, f.set, "RescueHouse", "heli_house", {kHouseX, kGround + 1.7f, 0}, {3.4f, 3.4f}, 5);
    f.rescueArea = &s.createObject("RescueArea", f.set);
    f.rescueArea->transform().setPosition({kRescueAreaX, -4.45f, 0});
    f.rescueArea->addComponent<eng::BoxCollider2D>(Vec2{1.6f, 3.6f}).setTrigger(true);
    f.set->setActive(false);
    f.houseFire = &s.createObject("houseFire");
    flames(s, *f.houseFire, "HouseFlame",
           {{kHouseX - 0.9f, kGround + 3.9f, 0},
            {kHouseX + 0.3f, kGround + 4.3f, 0},
            {kHouseX + 1.2f, kGround + 3.7f, 0},
            {kHouseX - 0.4f, kGround + 1.7f, 0}},
           1.5f, 7);
    // The windows glow with the fire, and are clear again once it is out.
    kit::sizedSprite(s, f.houseFire, "HouseGlow", "heli_window_glow", {kHouseX, kGround + 1.7f, 0},
                     {3.4f, 3.4f}, 6);
    f.houseFire->setActive(false);
    return f;
}

}  // namespace heliScene

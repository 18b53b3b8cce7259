// Scene 17's stadium inside, a camera child over the flight: the burning stands (the animator swaps
// them to the doused ones while the water falls), the goals and the players, the helicopter hovering
// over the pitch with its big tap area, and the paramedics who carry the stretcher to the ambulance.
#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/collider_button.h"
#include "engine/physics/box_collider_2d.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/stadium_rescue_pieces.h"
#include "game/stadium/stand_water.h"

namespace stadiumScene {

using eng::Vec2;
using eng::Vec3;

namespace {

constexpr const char* kWork = "Work";
// The pitch's grass line in the inside's picture, local to it.
constexpr float kPitch = -4.6f;
// The paramedics' set counts hundredths of a unit, so their walk reads in the same numbers as the
// director's stop (heliControlFifa).
constexpr float kStretcherUnits = 0.01f;
// The water falls for 14.25 s; the helicopter's legs over the stands (heliControlFifa::overTheStands)
// reach the last flame by 11.5 s, and the smoke has cleared at kDousedAfter.
constexpr float kDousedAfter = 12.0f;
// The stands' flames (x, local to the inside; they burn on the stands' lowest rows, at kStandFlameY), and
// where the helicopter hovers while its water falls on them: its drops fall from kDropAt below its centre.
constexpr float kStandFlameX[] = {-8.6f, -6.2f, -3.8f, 3.8f, 6.2f, 8.6f};
constexpr float kStandFlameY = 0.4f;
constexpr float kHoverY = 2.9f;
constexpr float kOverTheStandsY = 4.3f;
constexpr Vec3 kDropAt{0.3f, -1.25f, 0};

eng::GameObject& pictureOnWork(eng::Scene& s, eng::GameObject* parent, std::string name,
                               std::string_view sprite, Vec3 at, Vec2 size, int order) {
    return kit::sizedSprite(s, parent, std::move(name), sprite, at, size, order, kWork);
}

void buildGoalsAndPlayers(eng::Scene& s, Inside& in) {
    in.goals = &s.createObject("goals", in.InnerStadium);
    pictureOnWork(s, in.goals, "GoalLeft", "stadium_goal", {-6.9f, kPitch + 1.1f, 0}, {2.0f, 2.2f}, 4);
    eng::GameObject& right =
        pictureOnWork(s, in.goals, "GoalRight", "stadium_goal", {6.9f, kPitch + 1.1f, 0}, {2.0f, 2.2f}, 4);
    right.transform().setLocalScale({-1, 1, 1});
    in.girls = &s.createObject("girls", in.InnerStadium);
    const float xs[] = {-5.0f, -2.8f, 2.8f, 5.0f};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& g = pictureOnWork(s, in.girls, "Player_" + std::to_string(i), "stadium_player",
                                           {xs[i], kPitch + 1.0f, 0}, {1.3f, 2.0f}, 6);
        if (i >= 2) g.transform().setLocalScale({-1, 1, 1});
        g.addComponent<eng::Animator>(
            kit::oneState("worry", {eng::AnimTrack::walk(4.0f, 0.15f, 0.5f + 0.1f * i)}));
    }
}

// The fire in the stands on both sides: flames the helicopter's water puts out one by one (the smoke is
// the picture's, and clears with the last of them).
void buildStandFlames(eng::Scene& s, Inside& in) {
    eng::GameObject& stands = s.createObject("StandFire", in.InnerStadium);
    std::vector<Vec3> at;
    for (float x : kStandFlameX) at.push_back({x, kStandFlameY, 0});
    for (eng::GameObject* f : heliScene::flames(s, stands, "StandFlame", at, 2.2f, 3, kWork)) {
        f->setTag("fire");
        f->setLayer(fireScene::kFlameLayer);
        f->addComponent<eng::BoxCollider2D>(Vec2{1.6f, 2.0f});
    }
}

// The helicopter's water: drops that fall from its belly and put out the flames they reach.
eng::GameObject& buildWater(eng::Scene& s, eng::GameObject& heli) {
    eng::GameObject& water = s.createObject("water", &heli);
    water.transform().setLocalPosition(kDropAt);
    auto& ps = water.addComponent<eng::ParticleSystem>(
        eng::ParticleSystemDef{.maxParticles = 120,
                               .rateOverTime = 45.0f,
                               .startLifetime = {1.0f, 1.2f},
                               .startSpeed = {3.0f, 4.5f},
                               .direction = {0.0f, -1.0f},
                               .spreadAngle = 22.0f,
                               .startSize = {0.5f, 0.75f},
                               .sizeOverLifeEnd = 1.4f,
                               .colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0.4f}},
                               .gravityModifier = 0.6f,
                               .sprites = {kit::sprite("heli_water_drop")},
                               .collision = true,
                               .collisionMask = 1 << fireScene::kFlameLayer});
    ps.setSortingLayer(kWork);
    ps.setOrderInLayer(18);
    water.addComponent<StandWater>();
    water.setActive(false);
    return water;
}

// The helicopter over the middle of the pitch. Its tap area is far bigger than its picture. While its
// water falls it flies over the left stands, then the right ones, and back.
void buildHoveringHeli(eng::Scene& s, Inside& in) {
    in.heli = &s.createObject("heli", in.InnerStadium);
    in.heli->transform().setLocalPosition({0.0f, kHoverY, 0});
    const heliScene::Helicopter h =
        heliScene::helicopterPicture(s, *in.heli, "HoverHeli", {0, 0, 0}, 1.4f, 20, kWork);
    // The hover bobs the picture; the story moves `heli` over the stands.
    h.body->addComponent<eng::Animator>(kit::oneState("hover", {eng::AnimTrack::bob(0.15f, 1.4f)}));
    h.mainRotor->getComponent<eng::Animator>()->play("tyreforward");
    in.heliDoor = &pictureOnWork(s, h.body, "heliDoor", "heli_door", {0.2f, -0.25f, 0}, {0.9f, 1.1f}, 22);
    in.heliDoor
        ->addComponent<eng::Animator>(
            kit::oneState("open", {eng::AnimTrack::slide({-0.6f, 0.0f}, 0.6f)}, false))
        .setEnabled(false);
    in.helibutton = &s.createObject("helibutton", in.heli);
    in.helibutton->addComponent<eng::BoxCollider2D>(Vec2{7.0f, 4.6f});
    in.helibutton->addComponent<eng::ColliderButton>();
    // The water button's picture on the cabin's side says what the tap does (and ranks the tap area
    // over the pictures behind it).
    pictureOnWork(s, in.helibutton, "WaterButton", "heli_water_button", {-1.1f, -1.2f, 0}, {1.6f, 1.6f}, 42);
    in.taphand = &pictureOnWork(s, in.heli, "taphand", "pointing_hand", {1.6f, -1.6f, 0}, {1.5f, 1.9f}, 40);
    in.taphand->addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(0.3f, 0.9f)}));
    in.water = &buildWater(s, *in.heli);
    in.heli->setActive(false);
    // Over each side's flames, the drops (kDropAt from the centre) crossing every flame: 2 + 3.5 + 2.5 +
    // 3.5 + 2 s = 13.5 s of the water's 14.25.
    const float dx = kDropAt.x;
    in.overTheStands = {{{kStandFlameX[2] + 0.4f - dx, kOverTheStandsY, 0}, 2.0f},
                        {{kStandFlameX[0] - 0.4f - dx, kOverTheStandsY, 0}, 3.5f},
                        {{kStandFlameX[3] - 0.4f - dx, kOverTheStandsY, 0}, 2.5f},
                        {{kStandFlameX[5] + 0.4f - dx, kOverTheStandsY, 0}, 3.5f},
                        {{0.0f, kHoverY, 0}, 2.0f}};
}

// The ambulance waits on the left, facing left; the paramedics come from the right with the stretcher.
void buildAmbulanceAndStretcher(eng::Scene& s, Inside& in) {
    in.Ambulance = &pictureOnWork(s, in.InnerStadium, "Ambulance", "ambulance_body",
                                  {-3.0f, kPitch + 1.45f, 0}, {4.2f, 2.6f}, 10);
    in.Ambulance->transform().setLocalScale({-1, 1, 1});
    auto spin = kit::oneState("roll", {eng::AnimTrack::spin(720.0f)});
    const float axles[2] = {-1.25f, 1.25f};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& t = pictureOnWork(s, in.Ambulance, "AmbulanceTyre_" + std::to_string(i),
                                           "ambulance_wheel", {axles[i], -1.05f, 0}, {1.1f, 1.1f}, 12);
        kit::stoppedAnimator(t, spin);
        in.tyres.push_back(&t);
    }
    in.Ambulance->setActive(false);

    eng::GameObject& walk = s.createObject("StretcherWalk", in.InnerStadium);
    walk.transform().setLocalPosition({6.5f, kPitch + 1.0f, 0});
    walk.transform().setLocalScale({kStretcherUnits, kStretcherUnits, 1});
    in.paramadic = &s.createObject("paramadic", &walk);
    in.paramadic->transform().setLocalScale({1.0f / kStretcherUnits, 1.0f / kStretcherUnits, 1});
    auto step = kit::oneState("walk", {eng::AnimTrack::walk(6.0f, 0.12f, 0.45f)});
    const float at[2] = {-1.6f, 1.6f};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& p = pictureOnWork(s, in.paramadic, "Paramedic_" + std::to_string(i),
                                           "stadium_paramedic", {at[i], 0.1f, 0}, {1.4f, 2.2f}, 14);
        p.transform().setLocalScale({-1, 1, 1});
        kit::stoppedAnimator(p, step);
    }
    pictureOnWork(s, in.paramadic, "Stretcher", "stadium_stretcher", {0, -0.1f, 0}, {3.4f, 1.3f}, 15);
    in.paramadic->setActive(false);
}

}  // namespace

Inside buildInside(eng::Scene& s, eng::GameObject& camera) {
    Inside in;
    // The burning inside, then the doused one, each some 20 MB: decoded when the helicopter nears the
    // stadium and as the water falls, the burning one freed once doused (heliControlFifa).
    kit::showOneAtATime(kInsideBurning);
    kit::showOneAtATime(kInsideDoused);
    in.InnerStadium =
        &pictureOnWork(s, &camera, "InnerStadium", kInsideBurning, kCameraChild, kFullPicture, 0);
    in.InnerStadium
        ->addComponent<eng::Animator>(
            kit::oneState("douse",
                          {eng::AnimTrack::frameSwap(
                               {kit::sprite(kInsideBurning), kit::sprite(kInsideDoused)}, 1.0f / kDousedAfter)
                               .at(0.0f, 2.0f * kDousedAfter)},
                          false))
        .setEnabled(false);
    buildGoalsAndPlayers(s, in);
    buildStandFlames(s, in);
    buildHoveringHeli(s, in);
    buildAmbulanceAndStretcher(s, in);
    in.InnerStadium->setActive(false);
    return in;
}

}  // namespace stadiumScene

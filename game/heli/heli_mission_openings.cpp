// Scene 14's openings (the street of the fire blow, the inside of the burning house, the roof of the
// man rescue) and the station where the helicopter takes off and lands.
#include <memory>
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/heli_boarding.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"

namespace heliScene {

using eng::Vec2;
using eng::Vec3;

namespace {

// The truck is no set's child: both openings show it, and it leaves with the street or the roof. It is
// drawn over them and under the sets that follow them.
constexpr int kStreetOrder = -40;
constexpr int kTruckOrder = 10;
constexpr int kLaterSetOrder = 20;

eng::GameObject& set(eng::Scene& s, const char* name, bool active) {
    eng::GameObject& go = s.createObject(name);
    go.transform().setPosition(kOpeningAt);
    go.setActive(active);
    return go;
}

eng::ParticleSystem& waterJet(eng::GameObject& go) {
    auto& ps = go.addComponent<eng::ParticleSystem>(
        eng::ParticleSystemDef{.maxParticles = 80,
                               .playOnAwake = false,
                               .rateOverTime = 45.0f,
                               .startLifetime = {0.8f, 1.0f},
                               .startSpeed = {7.0f, 8.0f},
                               .direction = {-1.0f, 0.55f},
                               .spreadAngle = 8.0f,
                               .startSize = {0.35f, 0.5f},
                               .sizeOverLifeEnd = 1.6f,
                               .colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0.3f}},
                               .gravityModifier = 0.3f,
                               .sprites = {kit::sprite("fire_water_jet")}});
    ps.setOrderInLayer(kTruckOrder + 2);
    return ps;
}

}  // namespace

Openings buildOpenings(eng::Scene& s) {
    Openings o;
    // The street: the burning house on the left; the truck comes in from the right and stops before it.
    o.houseScene = &set(s, "HouseScene", false);
    backdrop(s, *o.houseScene, kStreetOrder);
    kit::sizedSprite(s, o.houseScene, "StreetHouse", "heli_burning_house", {-5.0f, kSetGround + 3.0f, 0},
                     {6.4f, 6.4f}, kStreetOrder + 2);
    flames(s, *o.houseScene, "StreetFire",
           {{-6.6f, kSetGround + 5.9f, 0}, {-4.2f, kSetGround + 6.3f, 0}, {-3.3f, kSetGround + 2.6f, 0}},
           1.6f, kStreetOrder + 3);
    o.truck = &kit::worldSprite(s, nullptr, "truck", "fire_truck",
                                {18.0f, kOpeningAt.y + kSetGround + 1.3f, 0}, "Default", kTruckOrder);
    o.truck->getComponent<eng::SpriteRenderer>()->setFlipX(true);
    // The firefighter steps into view at the front and walks up to the house.
    o.fighter = &kit::worldSprite(s, o.houseScene, "fighter", "fire_dino_2", {3.6f, -7.8f, 0}, "Default",
                                  kTruckOrder + 1);
    o.fighter->addComponent<eng::Animator>(kit::oneState("spray", {eng::AnimTrack::walk(4.0f, 0.0f, 0.5f)}))
        .setEnabled(false);
    eng::GameObject& nozzle = s.createObject("parti", o.fighter);
    nozzle.transform().setLocalPosition({-0.7f, 0.2f, 0});
    o.water = &waterJet(nozzle);

    o.houseInside = &set(s, "HouseInside", false);
    kit::sizedSprite(s, o.houseInside, "Room", "heli_house_inside", {0, 0, 0}, kBackdropSize, kLaterSetOrder);
    flames(s, *o.houseInside, "RoomFire",
           {{-6.5f, -2.6f, 0}, {-3.0f, -3.2f, 0}, {5.5f, -2.4f, 0}, {7.4f, -3.0f, 0}, {2.0f, 2.8f, 0}}, 2.4f,
           kLaterSetOrder + 2);

    // The roof: the man waves on top of a tall building; the truck's ladder cannot reach him.
    o.roofTop = &set(s, "RoofTop", false);
    backdrop(s, *o.roofTop, kStreetOrder);
    kit::sizedSprite(s, o.roofTop, "TallBuilding", "heli_roof_building", {-4.5f, kSetGround + 3.6f, 0},
                     {4.4f, 7.2f}, kStreetOrder + 2);
    kit::sizedSprite(s, o.roofTop, "RoofMan", "heli_man", {-4.0f, kSetGround + 7.75f, 0}, {0.9f, 1.4f},
                     kStreetOrder + 3);
    flames(s, *o.roofTop, "RoofFire", {{-5.8f, kSetGround + 7.7f, 0}, {-2.9f, kSetGround + 4.6f, 0}}, 1.4f,
           kStreetOrder + 4);
    return o;
}

namespace {

// The station, its pad and the helicopter, local to `root`. The helicopter's body hangs below the
// object the story moves, so that on the pad (-1.61) the skids stand on it and the pilot's jump
// ends in the cabin.
Station station(eng::Scene& s, eng::GameObject& root, const char* layer, int order, const char* suffix,
                Vec3 heliAt) {
    Station st;
    st.root = &root;
    backdrop(s, root, order, layer);
    kit::sizedSprite(s, &root, std::string("Station") + suffix, "heli_station", {-6.5f, kSetGround + 2.3f, 0},
                     {6.0f, 4.8f}, order + 1, layer);
    kit::sizedSprite(s, &root, std::string("Pad") + suffix, "heli_landing_pad", {0.2f, kSetGround - 0.05f, 0},
                     {4.4f, 0.6f}, order + 2, layer);
    st.helicopter = &s.createObject(std::string("helicopter") + suffix, &root);
    st.helicopter->transform().setLocalPosition(heliAt);
    Helicopter h = helicopterPicture(s, *st.helicopter, std::string("heli") + suffix, {0, -1.25f, 0}, 0.6f,
                                     order + 5, layer);
    st.heli = h.body;
    st.heli->addComponent<eng::Animator>(kit::oneState("hover", {eng::AnimTrack::bob(0.06f, 1.1f)}))
        .setEnabled(false);
    st.wing1 = h.mainRotor;
    st.wing2 = h.tailRotor;
    return st;
}

const std::shared_ptr<const eng::AnimatorDef>& waddle() {
    static const auto def = kit::oneState("walk", {eng::AnimTrack::walk(6.0f, 0.0f, 0.45f)});
    return def;
}

}  // namespace

Station buildTakeOff(eng::Scene& s, const char* layer) {
    eng::GameObject& root = s.createObject("TakingOff");
    root.transform().setPosition(kOpeningAt);
    root.setActive(false);
    // On the pad from the first frame: the take-off's settling move then holds it there.
    Station st = station(s, root, layer, kLaterSetOrder, "", {0.0f, HeliBoarding::kOnThePadY, 0});
    for (eng::GameObject* w : {st.wing1, st.wing2}) w->getComponent<eng::Animator>()->setEnabled(false);
    // The pilot walks in from the left.
    st.dino = &kit::worldSprite(s, &root, "Dino1", "fire_dino_1", {-10.0f, kSetGround + 0.5f, 0}, layer,
                                kLaterSetOrder + 8);
    st.dino->transform().setLocalScale({-0.42f, 0.42f, 1});
    st.dino->addComponent<eng::Animator>(waddle());
    return st;
}

// A camera child: it opens wherever the flight ended. The helicopter comes in from the left.
Station buildLanding(eng::Scene& s, eng::GameObject& camera) {
    eng::GameObject& root = s.createObject("landing", &camera);
    root.transform().setLocalPosition({0, 0, 10.0f});
    root.setActive(false);
    Station st = station(s, root, "Work", 0, "2", {-18.0f, HeliBoarding::kLiftedY, 0});
    // The pilot sits in the cabin; his picture is drawn small so that at the scale of 2 the story
    // gives him, inside a body at 0.6, he is as big as at the take-off.
    st.dino =
        &kit::sizedSprite(s, st.heli, "Dino2", "fire_dino_1", {0.35f, 0.15f, 0}, {0.83f, 0.83f}, 8, "Work");
    st.dino->transform().setLocalScale({-1.6f, 1.6f, 1});
    st.dino->addComponent<eng::Animator>(waddle());
    return st;
}

}  // namespace heliScene

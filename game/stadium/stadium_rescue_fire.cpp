// Scene 17's fire: the stadium behind the burning building, its flames, the view of it burning out
// of control, and the telephone that calls the helicopter.
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/fire/fire_layout.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/stadium_rescue_pieces.h"

namespace stadiumScene {

using eng::Vec2;
using eng::Vec3;
using fireLayout::kGroundAtBuilding;

// Builds two separate trees: the stadium in the world under previousbuilding, and the full-screen
// view under the camera. Only the backdrop starts visible; wireStadium hands both hidden fires to
// FiretruckStart.
StadiumSide buildStadiumSide(eng::Scene& s, eng::GameObject& camera) {
    StadiumSide st;
    st.previousbuilding = &s.createObject("previousbuilding");
    // Behind the building (drawn at order 2), wider than it so that both its ends show.
    const Vec2 size{30.0f, 10.5f};
    // Half the height lifts the picture's bottom edge to the ground line, and the 0.2 sinks it
    // slightly so no gap shows. The width of 30 spans x 261 to 291.
    st.stadiumOutSide = &kit::sizedSprite(s, st.previousbuilding, "stadiumOutSide", "stadium_outside",
                                          {kStadiumX, kGroundAtBuilding + size.y * 0.5f - 0.2f, 0}, size, 1);
    st.stadiumFire = &s.createObject("stadiumFire", st.previousbuilding);
    // The parents stay at the origin, so these are world positions. Order 3 draws over the
    // building's 2, which is why the flames leave the middle free between x 266.5 and 282.5.
    heliScene::flames(s, *st.stadiumFire, "StadiumFlame",
                      {{kStadiumX - 12.5f, 4.6f, 0},
                       {kStadiumX - 9.5f, 5.4f, 0},
                       {kStadiumX + 6.5f, 5.2f, 0},
                       {kStadiumX + 9.5f, 4.8f, 0},
                       {kStadiumX + 12.0f, 4.2f, 0}},
                      2.4f, 3);
    st.stadiumFire->setActive(false);

    st.stadium = &s.createObject("stadium", &camera);
    st.stadium->transform().setLocalPosition(kCameraChild);
    kit::sizedSprite(s, st.stadium, "StadiumBurning", "stadium_burning", {0, 0, 0}, kFullPicture, 0, "Work");
    // Unlike the flames above, these are offsets from the middle of the view. They need the "Work"
    // layer too, with an order above the picture's 0, or the picture would cover them.
    heliScene::flames(s, *st.stadium, "OutOfControl",
                      {{-7.5f, 1.6f, 0},
                       {-3.0f, 2.6f, 0},
                       {2.0f, 2.4f, 0},
                       {6.5f, 1.8f, 0},
                       {-5.0f, -0.6f, 0},
                       {4.5f, -0.4f, 0}},
                      3.4f, 2, "Work");
    st.stadium->setActive(false);
    return st;
}

// The phone stands in the middle of the view, big, its receiver jiggling on it while it rings; the
// hand points at it until it is pressed.
Phone buildPhone(eng::Scene& s, eng::GameObject& canvas, eng::GameObject& camera) {
    Phone p;
    p.phone = &kit::button(s, canvas, "phone", "stadium_phone", {0, -40}, {460, 400}, nullptr);
    p.phone->addComponent<eng::Animator>(kit::oneState("ring", {eng::AnimTrack::walk(7.0f, 0.0f, 0.18f)}))
        .setEnabled(false);
    eng::GameObject& receiver =
        kit::image(s, *p.phone, "PhoneReceiver", "stadium_phone_receiver", {0, 120}, {400, 150});
    // The receiver swings between y 120 and 175, 0.12 s each way, without end. It is separate from
    // the phone's own animator, which starts disabled.
    receiver.addComponent<eng::TweenPreset>(
        [](eng::GameObject& go) {
            return eng::Tween::localMoveY(go, 175.0f, 0.12f).loops(-1, eng::LoopType::Yoyo);
        },
        false);
    p.hand = &kit::hintHand(s, *p.phone, "Phonehand", kit::HandFrom::Right, 190.0f);
    p.phone->setActive(false);

    // A child of the camera, not of the phone, so showing or hiding the phone leaves it alone;
    // with playOnAwake off it has to be started explicitly.
    eng::GameObject& ring = s.createObject("phoneRing", &camera);
    ring.transform().setLocalPosition({0.0f, 0.3f, 10.0f});
    // One run emits about 10 rings (2.5 a second for 4 s). Each lives 1.2 s, so about three
    // overlap, growing in place because their speed is zero.
    p.ring = &ring.addComponent<eng::ParticleSystem>(
        eng::ParticleSystemDef{.maxParticles = 24,
                               .duration = 4.0f,
                               .looping = false,
                               .playOnAwake = false,
                               .rateOverTime = 2.5f,
                               .startLifetime = {1.2f, 1.2f},
                               .startSpeed = {0.0f, 0.0f},
                               .spreadAngle = 0.0f,
                               .startSize = {3.0f, 3.0f},
                               .sizeOverLifeEnd = 3.2f,
                               .startColor = eng::Color::hex(0xFFD23F),
                               .colorOverLife = {eng::Color{1, 1, 1, 0.9f}, eng::Color{1, 1, 1, 0}},
                               .sprites = {kit::sprite("stadium_phone_ring")}});
    // The burning view uses this layer at orders 0 and 2, so 50 keeps the rings in front of it.
    p.ring->setSortingLayer("Work");
    p.ring->setOrderInLayer(50);
    return p;
}

}  // namespace stadiumScene

/*
 * Flies the helicopter from held-direction flags. OnDown raises a flag and starts the matching
 * rotor state, while OnUp1 and OnUp2 lower the flags in pairs. On each unpaused frame, update
 * turns the flags into steps toward the limits, then lets `ispressing` steer the camera's zoom.
 */
#include "game/driving/heli_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/vec3.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

void HeliController::listRequired(eng::Wiring& w) const {
    // The `fan &&` test keeps the animator lookup from running on a null fan.
    w.need("Heli", Heli).need("fan", fan).need("fan's Animator", fan && fan->getComponent<eng::Animator>());
}

void HeliController::start() {
    camera = eng::Camera::main();
}

void HeliController::rotor(const char* state) {
    fan->getComponent<eng::Animator>()->play(state);
}

void HeliController::tilt(float degrees, float seconds) {
    eng::Tween::rotate(*Heli, degrees, seconds);
}

void HeliController::OnDown(int x) {
    switch (x) {
        case 0:
            // Ends a tilt still under way, so that two tweens do not compete for the rotation.
            eng::Tween::kill(*Heli);
            ispressing = true;
            forlt = true;
            tilt(kTilt, 0.2f);
            rotor("tyreback");
            break;
        case 1:
            eng::Tween::kill(*Heli);
            ispressing = true;
            fort = true;
            tilt(-kTilt, 0.2f);
            rotor("tyreforward");
            break;
        case 2:
            forup = true;
            rotor("tyreforward");
            break;
        case 3:
            rotor("tyreback");
            fordown = true;
            break;
        default:
            break;
    }
}

void HeliController::OnUp1() {
    eng::Tween::kill(*Heli);
    forlt = false;
    fort = false;
    ispressing = false;
    rotor("tyreidle");
    tilt(0.0f, 0.01f);
}

void HeliController::OnUp2() {
    forup = false;
    fordown = false;
    rotor("tyreidle");
}

void HeliController::update() {
    // Leaves before the zoom too; the flags stay raised, so a held direction carries on after the
    // pause.
    if (GameManager::Instance().ForPause) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = Heli->transform();
    if (forlt || fort) {
        const eng::Vec3 p = t.position();
        // Left wins when both flags are up. At speed 6 a frame of 0.02 s moves it 0.12 units.
        t.setPosition({eng::moveTowards(p.x, forlt ? limits.left : limits.right, speed * dt), p.y, 0.0f});
        if (!forlt) afterSidewaysStep();
    }
    if (forup || fordown) {
        const eng::Vec3 p = t.position();
        // The position is read again, so a diagonal flight keeps the sideways step made above.
        t.setPosition(
            {p.x, eng::moveTowards(p.y, forup ? limits.up : limits.down, limits.verticalSpeed * dt), 0.0f});
    }
    zoom(dt);
}

void HeliController::zoom(float dt) {
    if (!camera) return;
    const float size = camera->orthographicSize();
    // From 6 to 7 takes one second, and the way back a third of one.
    if (ispressing && size <= kWideSize) {
        camera->setOrthographicSize(eng::moveTowards(size, kWideSize, kWidenRate * dt));
    } else if (!ispressing && size >= kNearSize) {
        camera->setOrthographicSize(eng::moveTowards(size, kNearSize, kNarrowRate * dt));
    }
}

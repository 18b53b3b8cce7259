/*
 * Turns pedal presses into calls on the CarController and moves the needle, the camera zoom and
 * the background scroll to match. Gas, Brake and ReleaseGasBrake set ispressing; update reads it
 * for the zoom, and the needle routines read it to decide whether to run. A pedal operation
 * therefore has to come before the meter operation paired with it.
 */
#include "game/driving/car_input.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/scroll_back_ground.h"
#include "game/driving/car_controller.h"

namespace {

bool fireTruckDrive() {
    const GameManager& gm = GameManager::Instance();
    return gm.home || gm.office;
}

}  // namespace

// Both are used below without a null test, unlike raceAssist, TruckAni and the entries of scroll.
void CarInput::listRequired(eng::Wiring& w) const {
    w.need("carController", carController).need("needle", needle);
}

void CarInput::start() {
    startRoutine(setUp());
}

// Until the wait ends, carController is whatever was assigned from outside, and it stays so if no
// shown object carries a CarController.
eng::Routine CarInput::setUp() {
    camera = eng::Camera::main();
    co_await eng::WaitSeconds{0.1f};
    // The first car shown: a scene may hold several (the stadium rescue's truck and ambulance), only
    // the chosen one is shown.
    for (const auto& o : scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto* car = o->getComponent<CarController>()) {
            carController = car;
            break;
        }
    }
}

// A held pedal widens the view to 6.5 at 1 unit per second, so from 6 it takes half a second;
// letting go brings it back three times as fast.
void CarInput::update() {
    const GameManager& gm = GameManager::Instance();
    if (!camera || gm.CutSceneStart) return;
    const float dt = eng::Time::deltaTime();
    float s = camera->orthographicSize();
    if (gm.CutScene) {
        if (TempSize) return;
        // Only a view of 6 or less is eased during a cut scene; a wider one sets TempSize, which
        // makes later frames of it return early.
        if (s > 6.0f) {
            TempSize = true;
            return;
        }
        s = eng::moveTowards(s, 6.0f, 3.0f * dt);
    } else if (ispressing) {
        if (s > 6.5f) return;
        s = eng::moveTowards(s, 6.5f, 1.0f * dt);
    } else {
        if (s < 6.0f) return;
        s = eng::moveTowards(s, 6.0f, 3.0f * dt);
    }
    camera->setOrthographicSize(s);
}

void CarInput::setTruckAnimator(bool on) {
    if (!fireTruckDrive() || !TruckAni) return;
    if (auto* a = TruckAni->getComponent<eng::Animator>()) a->setEnabled(on);
}

void CarInput::setScrolling(float minSpeed, float maxSpeed) {
    for (ScrollBackGround* bg : scroll) {
        if (!bg) continue;
        bg->mover = false;
        bg->scrollSpeed = eng::Random::range(minSpeed, maxSpeed);
    }
}

void CarInput::Gas() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForPause) return;
    setTruckAnimator(true);
    if (gm.indiControl && raceAssist) raceAssist->setActive(false);
    // Brake sets forGasUp, so the first gas after it takes the else branch: ispressing ends false,
    // rise stops at its first test and the needle stays put. The next gas takes the normal branch
    // and clears forBrakeDown.
    if (!gm.forGasUp) {
        ispressing = true;
        carController->Acceleration();
        gm.forBrakeDown = false;
        setScrolling(0.06f, 0.08f);
    } else {
        carController->Brake();
        carController->Acceleration();
        gm.forGasUp = false;
        ispressing = false;
    }
}

void CarInput::Brake() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForPause) return;
    setTruckAnimator(true);
    gm.forGasUp = true;
    if (gm.forBrakeDown) {
        ispressing = false;
        carController->brakeUp();
    } else {
        ispressing = true;
        setScrolling(-0.08f, -0.06f);
        carController->Brake();
        gm.forBrakeDown = true;
    }
}

void CarInput::ReleaseGasBrake() {
    if (GameManager::Instance().ForPause) return;
    setTruckAnimator(false);
    carController->GasBrakeRelease();
    ispressing = false;
}

void CarInput::turnNeedle() {
    needle->transform().setRotation(rotation);
}

void CarInput::startMeter() {
    if (GameManager::Instance().ForPause) return;
    startRoutine(rise());
}

void CarInput::stopMeter() {
    if (GameManager::Instance().ForPause) return;
    // Without this, a second fall could run beside an earlier one and turn the needle back at
    // twice its rate.
    stopAllRoutines();
    startRoutine(fall());
}

void CarInput::brakeMeter() {
    startRoutine(snapBack());
}

eng::Routine CarInput::rise() {
    // The test comes before the step, so the needle may pass -110 by up to one frame's turn. From
    // 70 at 30 degrees per second the sweep takes 6 seconds.
    while (ispressing && rotation >= -110.0f) {
        rotation -= speed * eng::Time::deltaTime();
        turnNeedle();
        co_await eng::NextFrame{};
    }
}

eng::Routine CarInput::fall() {
    while (!ispressing && rotation <= 70.0f) {
        rotation += speed * eng::Time::deltaTime();
        turnNeedle();
        co_await eng::NextFrame{};
    }
}

eng::Routine CarInput::snapBack() {
    if (!ispressing) {
        const float step = speed * eng::Time::deltaTime();
        if (step > 0.0f) {
            // No wait inside the loop: the needle gets back within one frame. The step must be
            // positive for the loop to end; with a step of 0.5, 69.8 ends at 70.3.
            while (rotation <= 70.0f) {
                rotation += step;
                turnNeedle();
            }
        } else {
            // A frame without time (paused) would never get there step by step.
            rotation = std::max(rotation, 70.0f);
            turnNeedle();
        }
    }
    // The only co_await in the body, and so what makes this function a coroutine.
    co_await eng::NextFrame{};
}

#include "game/fire/for_collision.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"
#include "game/core/sound_manager.h"
#include "game/driving/car_input.h"
#include "game/fire/firetruck_start.h"

namespace {

FiretruckStart* director() {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->gameObject().getComponent<FiretruckStart>() : nullptr;
}

}  // namespace

void forCollision::listRequired(eng::Wiring& w) const {
    w.need("bridge1", bridge1).need("bridge2", bridge2).need("car", car);
}

void forCollision::onTriggerEnter(eng::Collider& other) {
    SoundManager& sm = sound();
    eng::GameObject& go = other.gameObject();
    if (go.compareTag("bridage")) {
        sm.PlayEffect(sm.bridgehit);
        setAnimator(*bridge1, true);
        setAnimator(*bridge2, true);
        other.setEnabled(false);
    }
    if (go.compareTag("water")) {
        sm.PlayEffect2(sm.waterhit);
        if (FiretruckStart* d = director()) d->OnPickingWater();
        go.setActive(false);
        other.setEnabled(false);
    }
    if (go.name() == "EndCollider") {
        sm.StopLoop3();
        sm.StopLoop4();
        if (FiretruckStart* d = director()) {
            if (GameManager::Instance().vehicleControl) {
                d->ambulanceReachEnd();
            } else {
                d->OnReachingEnd();
            }
        }
        // The pedal flags outlive the scene: after an earlier drive ended on this same brake they say
        // "braked twice", and the brake would then reverse the truck away from the building for good.
        // At the end of the road the brake only ever takes the gas away.
        GameManager::Instance().forBrakeDown = false;
        car->Brake();
        other.setEnabled(false);
    }
}

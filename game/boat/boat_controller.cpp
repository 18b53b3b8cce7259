/*
 * Turns arrow presses into sailing along world x. OnDown() sets a flag for the arrow, update()
 * reads the flags each frame to choose a limit and steps the boat towards it, and OnUp1() clears
 * them all. The lean and the wake change only on press and release, not per frame.
 */
#include "game/boat/boat_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"

void boatController::listRequired(eng::Wiring& w) const {
    w.need("boat", boat).need("boatPar", boatPar).need("frwHand", frwHand);
}

void boatController::start() {
    if (eng::StoredSettings::getInt(keys::forwarHand) == 0) show(*frwHand);
}

void boatController::lean(float degrees) {
    // Stops the rotation left from the last press or release, so two tweens do not turn the boat
    // at once.
    eng::Tween::kill(*boat);
    eng::Tween::rotate(*boat, degrees, 0.2f);
    boatPar->play();
}

void boatController::OnDown(int x) {
    switch (x) {
        case kBack:
            ispressing = forlt = true;
            lean(-kLean);
            break;
        case kForwardNear:
            hide(*frwHand);
            ispressing = fort = true;
            lean(kLean);
            break;
        case kForwardFar:
            hide(*frwHand);
            IsMove = ispressing = true;
            lean(kLean);
            break;
        default:
            break;
    }
}

void boatController::OnUp1() {
    eng::Tween::kill(*boat);
    forlt = fort = IsMove = ispressing = false;
    eng::Tween::rotate(*boat, 0.0f, 0.01f);
    boatPar->stop();
}

void boatController::update() {
    // The flags survive a pause, so an arrow still held carries on afterwards.
    if (GameManager::Instance().ForPause) return;
    float target = 0.0f;
    // Back wins when several flags are set, then the near limit, then the far one.
    if (forlt) {
        target = kBackLimit;
    } else if (fort) {
        target = kNearLimit;
    } else if (IsMove) {
        target = kFarLimit;
    } else {
        return;
    }
    const eng::Vec3 at = boat->transform().position();
    // At speed 5 a frame of 0.02 seconds moves the boat 0.1 units.
    const float step = eng::Time::deltaTime() * speed;
    const float x = eng::moveTowards(at.x, target, step);
    boat->transform().setPosition({x, at.y, 0.0f});
}

void boatController::forBack() {
    flow::backThroughLoading(5);
}

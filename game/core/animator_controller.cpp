/*
 * Sets the enabled state of each listed object's animator, skipping null entries and objects
 * without one.
 */
#include "game/core/animator_controller.h"

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"

void AnimatorController::Anim(int check) {
    for (eng::GameObject* item : Items) {
        if (!item) continue;
        if (auto* a = item->getComponent<eng::Animator>()) a->setEnabled(check != 0);
    }
}

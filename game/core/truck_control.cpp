/*
 * Plays tyre clips by direction and chains two tweens on the object's x position, the second
 * started from the first one's completion callback. Tyres that are null or have no animator are
 * skipped.
 */
#include "game/core/truck_control.h"

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/tween/tween.h"

void TruckControl::AnimationControlTyre(int Active, int x) {
    for (eng::GameObject* tyre : Tyres) {
        if (!tyre) continue;
        auto* a = tyre->getComponent<eng::Animator>();
        if (!a) continue;
        if (Active == 0) {
            a->setEnabled(false);
            continue;
        }
        a->setEnabled(true);
        if (x == -1) {
            a->play("tyreback");
        } else if (x == 1) {
            a->play("tyreforward");
        }
    }
}

void TruckControl::TruckMove() {
    AnimationControlTyre(1, -1);
    eng::Tween::moveX(gameObject(), posx, AnimTime1).ease(eng::Ease::Linear).onComplete([this] {
        // The tyres turn forward only once the first move has ended, just as the second begins.
        AnimationControlTyre(1, 1);
        eng::Tween::moveX(gameObject(), posx2, AnimTime2).ease(eng::Ease::Linear);
    });
}

/*
 * Moves its object in an endless loop: each crossing's completion puts it back at pos and calls
 * cross again, so pos must be taken first.
 */
#include "game/boat/fish_control.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

void fishControl::start() {
    pos = transform().position();
    cross();
}

void fishControl::cross() {
    eng::Tween::moveX(gameObject(), isFish ? rightX : kLeftX, duration)
        .ease(eng::Ease::Linear)
        .onComplete([this] {
            transform().setPosition(pos);
            cross();
        });
}

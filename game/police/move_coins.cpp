/*
 * Holds the object still, then steps it towards its target until a timer destroys it.
 */
#include "game/police/move_coins.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void MoveCoins::start() {
    invoke(&MoveCoins::beginMove, kWait);
}

void MoveCoins::beginMove() {
    startMove = true;
    invoke(&MoveCoins::vanish, kLife);
}

void MoveCoins::vanish() {
    gameObject().destroy();
}

void MoveCoins::update() {
    if (!startMove || !target) return;
    eng::Transform& t = gameObject().transform();
    // moveTowards stops at the target; at speed 2 the flight covers about 0.6 units.
    t.setPosition(
        eng::Vec3::moveTowards(t.position(), target->transform().position(), speed * eng::Time::deltaTime()));
}

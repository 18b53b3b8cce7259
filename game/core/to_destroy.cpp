/*
 * Schedules one delayed call that destroys the object it sits on.
 */
#include "game/core/to_destroy.h"

#include "engine/core/game_object.h"

void ToDestroy::start() {
    invoke(&ToDestroy::destroyNow, 1.0f);
}

void ToDestroy::destroyNow() {
    gameObject().destroy();
}

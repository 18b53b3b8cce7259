/*
 * Scaling by the fixed step keeps the turning speed independent of the step length.
 */
#include "game/core/rotate.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Rotate::fixedUpdate() {
    eng::Transform& t = transform();
    t.setLocalRotation(t.localRotation() + speed * eng::Time::fixedDeltaTime());
}

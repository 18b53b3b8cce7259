/*
 * Steps towards x = -16, beyond the -15 limit, so the drift does cross it.
 */
#include "game/core/movement.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Movement::update() {
    eng::Transform& t = transform();
    eng::Vec3 p = t.position();
    if (p.x < -15.0f) gameObject().destroy();
    t.setPosition(eng::Vec3::moveTowards(p, {-16.0f, p.y, 0.0f}, 6.0f * eng::Time::deltaTime()));
}

/*
 * Deactivates a flame on its first hit, so further hits add nothing.
 */
#include "game/stadium/stand_water.h"

#include "engine/core/game_object.h"

void StandWater::onParticleCollision(eng::GameObject& other) {
    if (!other.compareTag("fire") || !other.activeSelf()) return;
    other.setActive(false);
    ++doused_;
}

/*
 * Gives the object's particle system a random sprite from the list at the start and again each
 * frame; with an empty list or no particle system it does nothing.
 */
#include "game/core/clouds.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/fx/particle_system.h"

void Clouds::start() {
    pick();
}

void Clouds::update() {
    pick();
}

void Clouds::pick() {
    if (cloud.empty()) return;
    auto* ps = gameObject().getComponent<eng::ParticleSystem>();
    if (!ps) return;
    ps->setSprite(0, cloud[eng::Random::index(cloud.size())]);
}

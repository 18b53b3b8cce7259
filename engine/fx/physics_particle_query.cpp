/*
 * Looks up which object's collider covers a particle's point, in the world given at construction
 * or else the one refresh() last found; with no world nothing is hit.
 */
#include "engine/fx/physics_particle_query.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace eng {

PhysicsParticleQuery::PhysicsParticleQuery(PhysicsWorld* world, bool hitTriggers)
    : given_(world), world_(world), hitTriggers_(hitTriggers) {}

void PhysicsParticleQuery::refresh() {
    if (!given_) world_ = PhysicsWorld::find();
}

GameObject* PhysicsParticleQuery::hit(Vec2 world, int layerMask) {
    if (!world_) return nullptr;
    // The cast keeps the bits, so mask ~0 still selects all 32 layers.
    Collider* c = world_->overlapPoint(world, static_cast<std::uint32_t>(layerMask), hitTriggers_);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace eng

#pragma once

#include "engine/core/vec2.h"

namespace eng {

class GameObject;

// How particle effects ask the physics world what a particle touches. The app (or a test) supplies one to
// the FxSystem; PhysicsParticleQuery answers through PhysicsWorld.
class ParticleCollisionQuery {
  public:
    virtual ~ParticleCollisionQuery() = default;
    // The object of a collider that contains `world` and sits on a layer in `layerMask`, or nullptr.
    virtual GameObject* hit(Vec2 world, int layerMask) = 0;
};

}  // namespace eng

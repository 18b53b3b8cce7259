#pragma once

#include "engine/fx/particle_collision_query.h"

namespace eng {

class PhysicsWorld;

// Answers particle touches from the engine's PhysicsWorld. Like real particles, it passes through trigger
// colliders unless told otherwise: a surface a particle should splash on is a solid collider.
class PhysicsParticleQuery : public ParticleCollisionQuery {
  public:
    // `world` (not owned) may be null: then the current engine's world, looked up by refresh().
    explicit PhysicsParticleQuery(PhysicsWorld* world = nullptr, bool hitTriggers = false);

    void setHitTriggers(bool on) { hitTriggers_ = on; }
    bool hitTriggers() const { return hitTriggers_; }
    // Finds the engine's world again (when none was given); once a frame, before any effect steps.
    void refresh();

    GameObject* hit(Vec2 world, int layerMask) override;

  private:
    PhysicsWorld* given_;
    PhysicsWorld* world_;
    bool hitTriggers_;
};

}  // namespace eng

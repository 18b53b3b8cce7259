#pragma once

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/fx/physics_particle_query.h"

namespace eng {

class Animator;
class ParticleSystem;

// Advances every active animator, then every active particle effect, by scaled frame time after the
// update phase, and then delivers the effects' particle collisions. Add it to the engine before the first
// scene loads: components register with it as they become active.
class FxSystem : public EngineSystem {
  public:
    // `query` (not owned) answers what a particle touches; null: the engine's PhysicsWorld, through a
    // PhysicsParticleQuery (no touches when the engine has no physics).
    explicit FxSystem(ParticleCollisionQuery* query = nullptr);
    ~FxSystem() override;

    void setCollisionQuery(ParticleCollisionQuery* query) { query_ = query; }
    ParticleCollisionQuery& collisionQuery() { return query_ ? *query_ : physicsQuery_; }
    // The built-in query, used while no other is set (to let particles touch triggers, for one).
    PhysicsParticleQuery& physicsQuery() { return physicsQuery_; }

    void afterUpdate(float dt, float unscaledDt) override;

    // The engine's FxSystem, or nullptr when there is no engine or it has none.
    static FxSystem* find();

    // Registration, called by the components while they are active.
    void add(ParticleSystem& ps);
    void remove(ParticleSystem& ps);
    void add(Animator& a);
    void remove(Animator& a);
    int particleSystemCount() const;
    int animatorCount() const;

  private:
    template <class T>
    void removeFrom(std::vector<T*>& list, T& item);
    template <class T>
    static void compact(std::vector<T*>& list);

    ParticleCollisionQuery* query_;
    PhysicsParticleQuery physicsQuery_;
    std::vector<ParticleSystem*> effects_;
    std::vector<Animator*> animators_;
    // While the lists are walked, removals leave a null behind, packed away afterwards.
    bool walking_ = false;
};

}  // namespace eng

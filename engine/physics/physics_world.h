#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vec2.h"
#include "engine/physics/layer_mask.h"

namespace eng {

class Collider;
class Rigidbody2D;
class WheelJoint2D;

struct RaycastHit2D {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics of the engine, over Box2D: one step per fixed step (0.02 s) after the scripts'
// fixedUpdate, then the trigger and collision events (see Collider for who hears what).
//
// Order of one step: colliders and bodies created, rebuilt (changed shape, scale or layer) or placed where
// their transforms were moved -> Box2D step -> dynamic and kinematic bodies write their transforms ->
// trigger overlap pass -> events delivered. No script code ever runs inside the Box2D step, so callbacks
// may create, destroy, enable, disable or switch anything; those changes reach Box2D outside the step
// (a removal at once, a creation at the next step or query), which is what keeps Box2D's asserts quiet.
//
// Layers 0..31 all collide with each other until setLayerCollision says otherwise; the matrix applies to
// contacts, triggers alike.
class PhysicsWorld : public EngineSystem {
  public:
    struct Settings {
        Vec2 gravity{0.0f, -9.81f};
        int velocityIterations = 8;
        int positionIterations = 3;
    };

    PhysicsWorld();
    explicit PhysicsWorld(Settings settings);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, or nullptr when there is no engine or it has no physics.
    static PhysicsWorld* find();

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // The nearest collider on a layer of `layerMask` along the ray, within `distance` metres. A collider
    // that contains the origin is not hit (a car's own body never stops its ground ray). Triggers are hit
    // unless hitTriggers is false. No hit: an empty RaycastHit2D; so is a zero or non-finite direction, or
    // a distance of a micrometre or less.
    RaycastHit2D rayCast(Vec2 origin, Vec2 direction, float distance = 1.0e5f,
                         uint32_t layerMask = LayerMask::kDefaultRaycastLayers, bool hitTriggers = true);
    // The first collider (creation order of Box2D's tree, not stable) whose shape contains the point, or
    // nullptr. Edge colliders contain no point.
    Collider* overlapPoint(Vec2 point, uint32_t layerMask = LayerMask::kEverything, bool hitTriggers = true);
    // Every such collider, into `out` (cleared first; reuse it to avoid allocation). Returns the count.
    int overlapPointAll(Vec2 point, std::vector<Collider*>& out, uint32_t layerMask = LayerMask::kEverything,
                        bool hitTriggers = true);

    // Number of bodies in Box2D (static bodies of plain colliders included): for tests and benchmarks.
    int bodyCount() const;
    // How often a collider's Box2D shape was built, and how often every collider was looked at for
    // changes, since the world was made: for tests and benchmarks.
    long shapeBuilds() const;
    long fullSyncs() const;

    void fixedStep(float dt) override;
    void sceneUnloaded() override;

    // The Box2D side, private to engine/physics (engine/physics/physics_native.h).
    struct Impl;

  private:
    friend class Collider;
    friend class Rigidbody2D;
    friend class WheelJoint2D;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

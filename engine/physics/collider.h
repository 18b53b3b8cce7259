#pragma once

#include <memory>
#include <span>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/physics/bounds.h"

namespace eng {

class Rigidbody2D;
class PhysicsWorld;
struct ColliderNative;

// Base of the 2D colliders. A collider hangs on the nearest Rigidbody2D of its object or its parents; with
// none it is static, on a static body that follows its own object. The object's scale applies to the shape.
//
// Triggers: a trigger reports enter/exit with every collider it overlaps, whatever the body types
// (static-static and kinematic-static included); a solid collider reports onCollisionEnter when it starts
// touching another solid one. Pairs follow the layer collision matrix of the PhysicsWorld; colliders on the
// same object or the same Rigidbody2D never pair. Events are delivered after the physics step to every
// Behaviour on the object of each collider (and on the object of its Rigidbody2D when that differs),
// disabled Behaviours included, so a script may enable itself in response.
//
// Disabling a collider, or deactivating its object, ends its pairs: the exits it owes are delivered after
// the next step to the sides that are still active. Destroying the object ends them silently (no exits),
// and any event not yet delivered that names it is dropped.
//
// Without a PhysicsWorld in the engine a collider still has its bounds, and nothing else.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on);
    // Coulomb friction (default 0.4) and restitution (default 0) of the contacts it makes.
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    // Shift of the shape in the object's local space (scaled with the object).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);

    // The world-space box around the shape as the transform stands now; empty when the collider is
    // disabled or its object inactive.
    Bounds bounds() const;
    // The Rigidbody2D this collider moves with, or nullptr for a static collider. Valid once the physics
    // world has placed the collider (after the next step or query).
    Rigidbody2D* attachedRigidbody() const;

  protected:
    Collider();

    enum class ShapeKind { Circle, Polygon, Chain, Edges };
    // The geometry, in the object's local space before scale and offset. A Circle has one piece holding
    // its centre; a Polygon one or more convex pieces of 3 to 8 points; a Chain one piece of connected
    // points whose solid side Box2D takes to the right of each segment; Edges one piece of two-sided
    // segments.
    virtual ShapeKind shapeKind() const = 0;
    virtual int pieceCount() const = 0;
    virtual std::span<const Vec2> piece(int i) const = 0;
    virtual float localRadius() const { return 0.0f; }
    // For Chain: true when the solid side is the top, so the world orders the points right to left.
    virtual bool solidOnTop() const { return true; }
    // Subclasses call this whenever their geometry changes.
    void shapeChanged();

    void onActivation(bool active) override;
    void onDetach() override;

  private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderNative> native_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_{};
};

}  // namespace eng

#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace eng {

struct BodyNative;

enum class BodyType { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D c) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(c)) != 0;
}

enum class ForceMode2D { Force, Impulse };

// A 2D rigid body on its object. Units: metres, kilograms, seconds; angles and angular velocities in
// degrees (counter-clockwise positive), as scripts write them; torque in newton-metres.
//
// Dynamic bodies are simulated and write their object's world position and rotation after each step. A
// dynamic body whose transform was moved since (a tween, a drag) is teleported there before the next step,
// keeping its velocity. Kinematic bodies move by their own velocity, and follow their transform when a
// script or tween moves it: they are driven there by a velocity for one step rather than teleported, so
// dynamic bodies they meet are pushed with the right momentum (jumps longer than 2 m are teleported).
// Static bodies sit where their transform is.
//
// Values set before the body exists in the world (before the scene goes live) are kept and applied then.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    // true: kinematic; false: dynamic.
    void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // At the centre of mass; Force acts over the next step, Impulse changes velocity at once.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Total mass (default 1), spread over the colliders by their areas.
    float mass() const { return mass_; }
    void setMass(float kg);
    // Centre of mass in the body's local frame (position and rotation of the object, no scale).
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    // Back to the centre of the colliders' area.
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    // RigidbodyConstraints2D::None frees every axis at once.
    void setConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const {
        return hasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void setFreezeRotation(bool on);

    // World pose of the body (the object's origin); the transform's when not simulated yet.
    Vec2 position() const;
    float rotation() const;
    bool isAwake() const;
    void wakeUp();

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    friend class PhysicsWorld;
    std::unique_ptr<BodyNative> native_;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0.0f;
    float mass_ = 1.0f;
    bool customCentre_ = false;
    Vec2 centre_{};
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
};

}  // namespace eng

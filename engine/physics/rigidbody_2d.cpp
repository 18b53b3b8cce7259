/*
 * Puts a Box2D body behind a component that can be configured before that body exists. Activation
 * registers the component with the current PhysicsWorld, whose Impl adds and removes the body.
 * Most setters store their value and pass it on if there is a body, while pose and velocity
 * getters prefer the live body over stored values or the transform. Changes that touch mass go
 * through the world's applyMass, and degrees become radians at the Box2D calls.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/angles.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_native.h"
#include "engine/physics/wheel_joint_2d.h"

namespace eng {

namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

// native_ is created up front because the other methods read native_->body and native_->world
// without testing native_ itself.
Rigidbody2D::Rigidbody2D() : native_(std::make_unique<BodyNative>()) {}

Rigidbody2D::~Rigidbody2D() {
    if (native_->world) native_->world->impl_->removeBody(*this, true);
}

void Rigidbody2D::onActivation(bool active) {
    if (active) {
        // Already registered: adding the body a second time is avoided.
        if (native_->world) return;
        if (PhysicsWorld* w = PhysicsWorld::find()) {
            native_->world = w;
            w->impl_->addBody(*this);
        }
    } else if (native_->world) {
        // Passes false, unlike detach and destruction, since a deactivated component can be
        // activated again.
        native_->world->impl_->removeBody(*this, false);
    }
}

void Rigidbody2D::onDetach() {
    if (native_->world) {
        native_->world->impl_->removeBody(*this, true);
    } else {
        // Inactive already: joints that name this body as their wheel must still forget it.
        WheelJoint2D::forgetBody(*this);
    }
}

void Rigidbody2D::setBodyType(BodyType t) {
    type_ = t;
    if (b2Body* b = native_->body) {
        b->SetType(toB2(t));
        b->SetAwake(true);
        // Box2D's SetType recomputes mass from the fixtures, so the mass settings are applied
        // again afterwards. A body is taken to imply a world, so that pointer is not tested.
        native_->world->impl_->applyMass(*this);
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = native_->body) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    // Box2D ignores this on a static body, and a zero velocity does not wake a sleeping one.
    if (b2Body* b = native_->body) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = native_->body) return b->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Stored before the freeze check, so the value is kept even when it is not passed to the body.
    angularVelocity_ = degreesPerSecond;
    // Box2D would still turn a body of fixed rotation that is given a spin.
    if (freezeRotation()) return;
    if (b2Body* b = native_->body) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = native_->body;
    // Forces are not stored: without a body, or on one that is not dynamic, the call has no
    // effect.
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) {
        // Changes velocity by impulse over mass: 10 N s on 2 kg adds 5 m/s. The true wakes a
        // sleeping body.
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        // Box2D accumulates forces until the step: 100 N on 2 kg over 0.02 s adds 1 m/s.
        b->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = native_->body;
    // Same conditions as addForce. Under fixed rotation Box2D keeps the inverse inertia at zero,
    // so torque then turns nothing.
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) {
        b->ApplyAngularImpulse(torque, true);
    } else {
        b->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    if (native_->body) native_->world->impl_->applyMass(*this);
}

Vec2 Rigidbody2D::centerOfMass() const {
    // A custom centre wins for every body type; otherwise only a dynamic body has a computed one,
    // and the rest report the origin.
    if (customCentre_) return centre_;
    b2Body* b = native_->body;
    if (b && b->GetType() == b2_dynamicBody) return {b->GetLocalCenter().x, b->GetLocalCenter().y};
    return {};
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    customCentre_ = true;
    centre_ = local;
    if (native_->body) native_->world->impl_->applyMass(*this);
}

void Rigidbody2D::resetCenterOfMass() {
    // centre_ keeps its old value but is not read by centerOfMass while the flag is false.
    customCentre_ = false;
    if (native_->body) native_->world->impl_->applyMass(*this);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = native_->body) {
        b2Vec2 w = b->GetWorldPoint(b->GetLocalCenter());
        return {w.x, w.y};
    }
    Vec3 p = transform().position();
    return Vec2{p.x, p.y} + centerOfMass();
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    // Box2D does not wake a body for this, nor for the damping setters below; wakeUp does that.
    if (b2Body* b = native_->body) b->SetGravityScale(s);
}

void Rigidbody2D::setLinearDamping(float d) {
    linearDamping_ = d;
    if (b2Body* b = native_->body) b->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDamping(float d) {
    angularDamping_ = d;
    if (b2Body* b = native_->body) b->SetAngularDamping(d);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    if (b2Body* b = native_->body) {
        // freezeRotation() reads constraints_, so the new value must be stored first.
        // SetFixedRotation recomputes mass data, which is why applyMass comes last.
        b->SetFixedRotation(freezeRotation());
        b->SetAwake(true);
        native_->world->impl_->applyMass(*this);
    }
}

// Changes only the rotation bit: FreezePositionX (1) becomes 5 when on and returns to 1 when off.
void Rigidbody2D::setFreezeRotation(bool on) {
    unsigned bits = static_cast<unsigned>(constraints_);
    unsigned rot = static_cast<unsigned>(RigidbodyConstraints2D::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints2D>(on ? bits | rot : bits & ~rot));
}

Vec2 Rigidbody2D::position() const {
    // While a body exists, a transform just moved by a script shows here only once the body has
    // been placed there.
    if (b2Body* b = native_->body) return {b->GetPosition().x, b->GetPosition().y};
    Vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap the angle, so two full turns from zero read as 720.
    if (b2Body* b = native_->body) return b->GetAngle() * kRadToDeg;
    return transform().rotation();
}

bool Rigidbody2D::isAwake() const {
    // Without a body the answer is false, the same as for a sleeping one.
    return native_->body ? native_->body->IsAwake() : false;
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = native_->body) b->SetAwake(true);
}

}  // namespace eng

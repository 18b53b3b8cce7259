/*
 * Builds the Box2D side of rigidbodies and wheel joints from the settings their components hold.
 * createBody places a body at its transform's pose and marks its mass unsettled and the collider
 * attachments stale; applyMass then replaces the mass Box2D derives from the fixtures. createJoint
 * returns without a joint while a body it needs does not exist.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

void PhysicsWorld::Impl::createBody(Rigidbody2D& rb) {
    BodyNative& bn = *rb.native_;
    Pose p = poseOf(rb.transform());
    b2BodyDef def;
    def.type = rb.type_ == BodyType::Dynamic
                   ? b2_dynamicBody
                   : (rb.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
    def.position = toB2(p.pos);
    def.angle = p.rot * kDegToRad;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.freezeRotation() ? 0.0f : rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    bn.body = world.CreateBody(&def);
    bn.written = p.pos;
    bn.writtenRot = p.rot;
    bn.massDirty = true;
    // findAttachment accepts only a Rigidbody2D that has a body, so colliders below this one may
    // now belong to it.
    attachmentDirty = true;
}

void PhysicsWorld::Impl::applyMass(Rigidbody2D& rb) {
    BodyNative& bn = *rb.native_;
    bn.massDirty = false;
    b2Body* b = bn.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Start again from the mass the fixtures give, so a second call doesn't scale an already
    // scaled result.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float m = rb.mass_ > 1e-4f ? rb.mass_ : 1e-4f;
    const b2Vec2 centre = rb.customCentre_ ? toB2(rb.centre_) : md.center;
    float inertia;
    if (md.I > 0.0f && md.mass > 0.0f) {
        // Box2D gives inertia about the body's origin; taking off mass times squared distance
        // leaves it about the centre of mass. It then scales with the mass: a 2 by 1 box at
        // density 1 has mass 2 and inertia 0.83, so a mass of 6 gives 2.5.
        inertia = (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass);
    } else {
        // No area to spread the mass over (no colliders, or only edges): a small solid disc.
        inertia = 0.05f * m;
    }
    md.mass = m;
    md.center = centre;
    // SetMassData expects inertia about the origin again, now for the chosen centre.
    md.I = inertia > 1e-9f ? inertia + m * b2Dot(centre, centre) : 0.0f;
    b->SetMassData(&md);
}

void PhysicsWorld::Impl::createJoint(WheelJoint2D& j) {
    JointNative& jn = *j.native_;
    Rigidbody2D* a = j.gameObject().getComponent<Rigidbody2D>();
    if (!a || !a->native_->body || jn.orphaned) return;
    b2Body* ba = a->native_->body;
    b2Body* bb = ground;
    if (j.connected_) {
        if (!j.connected_->native_->body) return;
        bb = j.connected_->native_->body;
    }
    // Box2D asserts that a joint's two bodies differ.
    if (ba == bb) return;
    Vec2 worldAnchor = j.transform().transformPoint(j.anchor_);
    Vec2 worldConnected = worldAnchor;
    if (!j.autoAnchor_ && j.connected_)
        worldConnected = j.connected_->transform().transformPoint(j.connectedAnchor_);
    b2WheelJointDef def;
    def.bodyA = ba;
    def.bodyB = bb;
    def.localAnchorA = ba->GetLocalPoint(toB2(worldAnchor));
    def.localAnchorB = bb->GetLocalPoint(toB2(worldConnected));
    float ang = j.suspension_.angle * kDegToRad;
    // The angle is a world direction at this moment: 90 on a body turned by 30 becomes 60 in that
    // body's frame.
    def.localAxisA = ba->GetLocalVector(b2Vec2(std::cos(ang), std::sin(ang)));
    def.enableMotor = j.useMotor_;
    def.motorSpeed = j.motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = j.motor_.maxMotorTorque;
    // Stiffness is worked out from the masses both bodies have now, so applyMass has to come
    // first.
    b2LinearStiffness(def.stiffness, def.damping, j.suspension_.frequency, j.suspension_.dampingRatio, ba,
                      bb);
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    jn.joint = static_cast<b2WheelJoint*>(world.CreateJoint(&def));
}

}  // namespace eng

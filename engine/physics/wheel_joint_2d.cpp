/*
 * Keeps a wheel joint's settings and carries them to Box2D in two ways. A change of body, anchor,
 * collision flag or suspension axis goes through remake(), which destroys the Box2D joint and
 * marks the world's structure dirty. Motor and spring changes are written into the live joint when
 * there is one. Setters store their value first, so changes made without a joint stay in the
 * fields.
 */
#include "engine/physics/wheel_joint_2d.h"

#include <vector>

#include "engine/core/angles.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_native.h"

namespace eng {

namespace {
std::vector<WheelJoint2D*>& liveJoints() {
    static std::vector<WheelJoint2D*> joints;
    return joints;
}
}  // namespace

WheelJoint2D::WheelJoint2D() : native_(std::make_unique<JointNative>()) {
    liveJoints().push_back(this);
}

WheelJoint2D::~WheelJoint2D() {
    if (native_->world) native_->world->impl_->removeJoint(*this);
    std::erase(liveJoints(), this);
}

void WheelJoint2D::forgetBody(const Rigidbody2D& body) {
    for (WheelJoint2D* j : liveJoints()) {
        if (j->connected_ != &body) continue;
        j->connected_ = nullptr;
        // A null connected_ alone would read as an axle pinned to the world; the flag tells the
        // two apart until setConnectedBody clears it.
        j->native_->orphaned = true;
    }
}

void WheelJoint2D::onActivation(bool active) {
    if (active) {
        if (native_->world) return;
        if (PhysicsWorld* w = PhysicsWorld::find()) {
            native_->world = w;
            w->impl_->addJoint(*this);
        }
    } else if (native_->world) {
        native_->world->impl_->removeJoint(*this);
    }
}

void WheelJoint2D::onDetach() {
    if (native_->world) native_->world->impl_->removeJoint(*this);
}

// Anchors and bodies are fixed when Box2D makes the joint: changing them means making it again.
void WheelJoint2D::remake() {
    JointNative& n = *native_;
    if (!n.world) return;
    n.world->impl_->structureDirty = true;
    if (n.joint) {
        // The world's joint list forgets it through destroy; createJoint runs at the next sync.
        n.joint->GetBodyA()->GetWorld()->DestroyJoint(n.joint);
        n.joint = nullptr;
    }
}

void WheelJoint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    native_->orphaned = false;
    remake();
}

void WheelJoint2D::setAnchor(Vec2 local) {
    anchor_ = local;
    remake();
}

void WheelJoint2D::setConnectedAnchor(Vec2 local) {
    connectedAnchor_ = local;
    remake();
}

void WheelJoint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoAnchor_ = on;
    remake();
}

void WheelJoint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    remake();
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyMotor();
}

void WheelJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    useMotor_ = true;
    applyMotor();
}

void WheelJoint2D::applyMotor() {
    b2WheelJoint* j = native_->joint;
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    // Box2D does not simulate sleeping bodies, so both are woken for the motor to act on them.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::setSuspension(JointSuspension2D s) {
    bool axisChanged = s.angle != suspension_.angle;
    suspension_ = s;
    if (axisChanged) {
        remake();
        return;
    }
    if (b2WheelJoint* j = native_->joint) {
        float k = 0.0f, d = 0.0f;
        // The result depends on both bodies' masses, so it needs a live joint. With a reduced mass
        // of 1, 2 Hz and ratio 0.7: omega is 2 * pi * 2 = 12.57, stiffness omega squared = 158,
        // damping 2 * 0.7 * 12.57 = 17.6.
        b2LinearStiffness(k, d, s.frequency, s.dampingRatio, j->GetBodyA(), j->GetBodyB());
        j->SetStiffness(k);
        j->SetDamping(d);
    }
}

float WheelJoint2D::jointSpeed() const {
    return native_->joint ? native_->joint->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

}  // namespace eng

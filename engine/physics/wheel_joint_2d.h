#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/physics/joint_motor_2d.h"

namespace eng {

class Rigidbody2D;
struct JointNative;

// The spring of a wheel joint: frequency in Hz (0: no spring, the wheel slides freely along the axis),
// damping ratio (1: critical), and the world angle of the suspension axis in degrees (90: vertical).
struct JointSuspension2D {
    float frequency = 2.0f;
    float dampingRatio = 0.7f;
    float angle = 90.0f;
};

// A wheel on a suspension: the body of this object (its Rigidbody2D) holds the axle at `anchor` (local
// point of this object); `connectedBody` is the wheel, free to turn and to slide along the suspension
// axis. The motor turns the wheel relative to the body. The joint exists while both bodies are active;
// without a Rigidbody2D on its own object it does nothing. No connected body pins the axle to the world;
// a connected body that is destroyed leaves the joint without one, and inert, until another is set.
class WheelJoint2D : public Component {
  public:
    WheelJoint2D();
    ~WheelJoint2D() override;

    Rigidbody2D* connectedBody() const { return connected_; }
    void setConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    // Local point of the connected body's object; used only when autoConfigureConnectedAnchor is off
    // (otherwise the connected anchor is wherever `anchor` lies on the wheel when the joint is made).
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 local);
    bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    // Setting the motor switches useMotor on: a motor given is a motor meant to run.
    void setMotor(JointMotor2D m);
    JointSuspension2D suspension() const { return suspension_; }
    void setSuspension(JointSuspension2D s);

    // The wheel's turning speed relative to the body, degrees per second (0 without a joint).
    float jointSpeed() const;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    // Drops the Box2D joint after a change of its anchors, bodies or axis; the next sync makes it again.
    void remake();
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    // Every joint naming `body` as its wheel lets go of it, registered with a world or not (a joint
    // hidden with its car is not).
    static void forgetBody(const Rigidbody2D& body);
    void applyMotor();
    std::unique_ptr<JointNative> native_;
    Rigidbody2D* connected_ = nullptr;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoAnchor_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_{};
    JointSuspension2D suspension_{};
};

}  // namespace eng

#pragma once

namespace eng {

// A joint motor: target speed in degrees per second (negative turns clockwise, which rolls a wheel
// towards +x) and the largest torque, in newton-metres, it may use to reach it.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

}  // namespace eng

#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/joint_motor_2d.h"

namespace eng {
class AudioSource;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class WheelJoint2D;
}  // namespace eng

// A car on two motored wheel joints. Every physics step it turns the drive input (HoriTemp, written by
// the pedals through the operations below, or the keyboard axis) into motor speeds and a tilting
// torque, holds the speed limit, switches dust and smoke and bends the engine's pitch. Sits on the car
// body, which carries the Rigidbody2D and the engine's looping AudioSource.
//
// Motor speeds are degrees per second with the engine's sign: negative rolls the car towards +x.
class CarController : public eng::Behaviour {
  public:
    eng::GameObject* centerOfMass = nullptr;  // its local (x, y) becomes the body's centre of mass
    eng::JointMotor2D motorBack{};            // working copy of motorWheel's motor
    eng::JointMotor2D motorBack1{};           // working copy of motorWheel1's motor
    eng::WheelJoint2D* motorWheel = nullptr;
    eng::WheelJoint2D* motorWheel1 = nullptr;
    float speed = 0.0f;  // signed speed, units per second: negative while reversing (see lateUpdate)
    bool isGrounded = false;
    float groundDistance = 2.1f;
    float motorPower = 40.0f;  // target motor speed magnitude; 0 while faster than maxSpeed
    float brakePower = -14.0f;
    float decelerationSpeed = 0.3f;  // motor-speed decay per physics step with no pedal
    float maxSpeed = 14.0f;
    float motorTemp = 0.0f;
    bool canRotate = false;
    float RotateForce = 140.0f;                // torque while a pedal is held; gas lifts the nose
    eng::AudioSource* EngineSoundS = nullptr;  // the car's own source, taken at start
    bool isMobile = false;  // false: the keyboard axis overwrites the drive input every step
    eng::ParticleSystem* wheelParticle = nullptr;
    float powerTemp = 0.0f;
    eng::ParticleSystem* em = nullptr;       // emission switch of wheelParticle
    eng::ParticleSystem* emSmoke = nullptr;  // emission switch of smoke
    eng::GameObject* particlePosition = nullptr;
    bool useSmoke = false;
    eng::ParticleSystem* smoke = nullptr;
    float smokeTargetSpeed = 17.0f;
    float cameraDistance = 15.0f;
    float currentSpeed = 0.0f;
    float Multiplyer = 3.0f;
    float minP = 1.0f;
    float maxP = 2.4f;
    float HoriTemp = 0.0f;  // drive input: +1 gas, -1 reverse, 0 none
    // Optional: the keyboard drives only while this is active (the gas pedal), so the arrow keys cannot
    // drive the car off during a scene's opening, out of a camera that is still elsewhere.
    eng::GameObject* keyboardGate = nullptr;

    void Acceleration();
    void brakeUp();
    void Brake();
    void GasBrakeRelease();
    void EngineSoundMobile();
    void EngineSoundMin();
    void EngineSoundEditor();
    // Puts the car, standing still, with its body at world x `x` (its height kept) and its wheels with it:
    // a director places it so behind a black fade.
    void stopAt(float x);
    // The keyboard axis "Horizontal", or 0 while keyboardGate is set and inactive.
    float keyboardAxis() const;

    void listRequired(eng::Wiring& w) const override;
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    enum class Drive { None, Gas, Reverse };
    Drive driveInput() const;
    eng::Routine groundCheck();
    void setEmission(eng::ParticleSystem* ps, bool on);

    eng::Rigidbody2D* body_ = nullptr;
    eng::JointMotor2D startMotor_{};  // motorWheel's motor as read at start (its torque is kept)
    eng::JointMotor2D startMotor1_{};
};

/*
 * Drives a two-wheeled physics car from buttons and keyboard. Both inputs are reduced to gas,
 * reverse or nothing, and each fixed step eases two stored motor speeds accordingly, hands them to
 * the wheel joints and turns the body. lateUpdate measures the signed speed that later steps use
 * for their limits, and a routine started in start() refreshes the ground test at the end of each
 * frame. start() has to run before the first fixed step, since it fetches the body and the motors.
 */
#include "game/driving/car_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/camera.h"

void CarController::Acceleration() {
    HoriTemp = 1.0f;
}
// Selects reverse, whereas Brake just drops the input. The value holds until another call changes
// it, or until fixedUpdate copies the keyboard over it when isMobile is off.
void CarController::brakeUp() {
    HoriTemp = -1.0f;
}
void CarController::Brake() {
    HoriTemp = 0.0f;
}
void CarController::GasBrakeRelease() {
    HoriTemp = 0.0f;
}

void CarController::awake() {
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::Transform& t = cam->transform();
        eng::Vec3 p = t.position();
        t.setPosition({p.x, p.y, -cameraDistance});
    }
}

// start() and fixedUpdate use these three without a null test.
void CarController::listRequired(eng::Wiring& w) const {
    w.need("motorWheel", motorWheel).need("motorWheel1", motorWheel1);
    w.need("a Rigidbody2D on its object", gameObject().getComponent<eng::Rigidbody2D>() != nullptr);
}

void CarController::start() {
    body_ = gameObject().getComponent<eng::Rigidbody2D>();
    // Without a centre of mass of its own the body keeps the one of its shapes.
    if (centerOfMass) {
        eng::Vec3 local = centerOfMass->transform().localPosition();
        body_->setCenterOfMass({local.x, local.y});
    }
    // motorBack and motorBack1 are working copies whose speed changes; the start copies supply the
    // torque limits for each setMotor.
    motorBack = startMotor_ = motorWheel->motor();
    motorBack1 = startMotor1_ = motorWheel1->motor();
    startRoutine(groundCheck());
    EngineSoundS = gameObject().getComponent<eng::AudioSource>();
    // Remembers the configured power, because fixedUpdate sets motorPower to 0 above maxSpeed and
    // restores it from here.
    powerTemp = motorPower;
    em = wheelParticle;
    emSmoke = smoke;
    setEmission(em, false);
    setEmission(emSmoke, false);
}

eng::Routine CarController::groundCheck() {
    for (;;) {
        co_await eng::EndOfFrame{};
        eng::Vec3 p = transform().position();
        eng::Vec2 hitPoint{};  // a ray that meets nothing reports the world origin
        if (auto* world = eng::PhysicsWorld::find()) {
            if (eng::RaycastHit2D hit = world->rayCast({p.x, p.y}, {0.0f, -1.0f}, 1000.0f))
                hitPoint = hit.point;
        }
        float d = std::fabs(hitPoint.y - p.y);
        isGrounded = d < groundDistance;
        canRotate = d >= groundDistance;
    }
}

void CarController::setEmission(eng::ParticleSystem* ps, bool on) {
    if (ps) ps->setEmissionEnabled(on);
}

// Gas is tested first, so it wins when the keyboard and the buttons disagree.
CarController::Drive CarController::driveInput() const {
    const float axis = keyboardAxis();
    if (axis > 0.0f || HoriTemp > 0.0f) return Drive::Gas;
    if (axis < 0.0f || HoriTemp < 0.0f) return Drive::Reverse;
    return Drive::None;
}

// An inactive gate object mutes the keyboard; with no gate set the axis is always read.
float CarController::keyboardAxis() const {
    if (keyboardGate && !keyboardGate->activeInHierarchy()) return 0.0f;
    return eng::Input::axis("Horizontal");
}

// Shifts the body and both wheels by one distance so the joints are not stretched: with the body
// at 10 and wheels at 9 and 11, stopAt(4) moves them to 4, 3 and 5.
void CarController::stopAt(float x) {
    const float dx = x - transform().position().x;
    std::vector<eng::GameObject*> parts{&gameObject()};
    for (eng::WheelJoint2D* j : {motorWheel, motorWheel1}) {
        if (j && j->connectedBody()) parts.push_back(&j->connectedBody()->gameObject());
    }
    for (eng::GameObject* go : parts) {
        const eng::Vec3 p = go->transform().position();
        go->transform().setPosition({p.x + dx, p.y, p.z});
        if (auto* b = go->getComponent<eng::Rigidbody2D>()) {
            b->setVelocity({0.0f, 0.0f});
            b->setAngularVelocity(0.0f);
        }
    }
    // Without this the next fixed step would hand the old motor speeds back to the joints and the
    // car would drive off.
    motorBack.motorSpeed = 0.0f;
    motorBack1.motorSpeed = 0.0f;
    HoriTemp = 0.0f;
}

void CarController::fixedUpdate() {
    const float dt = eng::Time::deltaTime();
    // Over the limit, gas eases the motors towards 0. Speed is negative in reverse, which
    // therefore has its own limit below.
    motorPower = speed > maxSpeed ? 0.0f : powerTemp;

    const Drive drive = driveInput();
    float* motors[] = {&motorBack.motorSpeed, &motorBack1.motorSpeed};
    switch (drive) {
        case Drive::Gas:
            if (isGrounded) {
                // Forward is a negative motor speed. With power 1000 and dt 0.02, k is 0.028, so a
                // motor at rest goes to -28, then to about -55. The cap of 1 prevents overshoot on
                // a long step.
                const float k = std::min(1.0f, 1.4f * dt);
                for (float* m : motors) *m += (-motorPower - *m) * k;
            }
            if (isGrounded && speed < 4.3f) {
                if (wheelParticle && particlePosition) {
                    wheelParticle->transform().setPosition(particlePosition->transform().position());
                }
                setEmission(em, true);
            } else {
                setEmission(em, false);
            }
            break;
        case Drive::Reverse:
            if (isGrounded) {
                // Past the reverse limit the motors decay towards 0, at a faster rate than they
                // build up.
                if (speed >= -maxSpeed) {
                    const float k = std::min(1.0f, 1.4f * dt);
                    for (float* m : motors) *m += (motorPower - *m) * k;
                } else {
                    const float k = std::min(1.0f, 3.0f * dt);
                    for (float* m : motors) *m -= *m * k;
                }
            }
            break;
        case Drive::None:
            // A fixed amount comes off per step, whatever dt is: with decelerationSpeed 30, a
            // motor at 70 goes to 40, 10, then 0. The snap to 0 stops it swinging around zero. In
            // the air the motors keep their speed.
            if (isGrounded) {
                for (float* m : motors) {
                    if (std::fabs(*m) <= decelerationSpeed) {
                        *m = 0.0f;
                    } else {
                        *m -= std::copysign(decelerationSpeed, *m);
                    }
                }
            }
            break;
    }

    motorWheel->setMotor({motorBack.motorSpeed, startMotor_.maxMotorTorque});
    motorWheel1->setMotor({motorBack1.motorSpeed, startMotor1_.maxMotorTorque});

    // Applied on the ground and in the air alike, so the player can tilt the car during a jump.
    if (drive == Drive::Gas) body_->addTorque(RotateForce);
    if (drive == Drive::Reverse) body_->addTorque(-RotateForce);

    EngineSoundMobile();

    // Runs after the engine sound, which thus follows the keyboard one step late when isMobile is
    // off.
    if (!isMobile) HoriTemp = keyboardAxis();

    // The input is read again because HoriTemp may just have changed.
    if (useSmoke && driveInput() == Drive::Gas) setEmission(emSmoke, speed < smokeTargetSpeed);
}

void CarController::lateUpdate() {
    speed = body_->velocity().length();
    // The sign comes from the input, not from the direction of travel: a car rolling backwards
    // with no input has a positive speed.
    if (keyboardAxis() < 0.0f || HoriTemp < 0.0f) speed = -speed;
}

void CarController::EngineSoundMobile() {
    if (!EngineSoundS) return;
    const float dt = eng::Time::deltaTime();
    // With Multiplyer 2, minP 0.5 and maxP 1.5, full gas aims for pitch 1.5, and release or
    // reverse for 0.5.
    const float target = std::clamp(HoriTemp * Multiplyer, minP, maxP);
    const float p = EngineSoundS->pitch();
    EngineSoundS->setPitch(p + (target - p) * std::min(1.0f, 5.0f * dt));
}

// Falls at a steady 1.4 per second instead of easing, and may end up to one step below minP.
void CarController::EngineSoundMin() {
    if (!EngineSoundS) return;
    const float p = EngineSoundS->pitch();
    if (p > minP) EngineSoundS->setPitch(p - 1.4f * eng::Time::deltaTime());
}

void CarController::EngineSoundEditor() {
    if (!EngineSoundS) return;
    const float dt = eng::Time::deltaTime();
    const float target = std::clamp(keyboardAxis() * Multiplyer, minP, maxP);
    const float p = EngineSoundS->pitch();
    EngineSoundS->setPitch(p + (target - p) * std::min(1.0f, 5.0f * dt));
}

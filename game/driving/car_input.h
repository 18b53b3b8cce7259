#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng
class CarController;
class ScrollBackGround;

// The pedals of a driving scene (on its interface canvas): the gas and brake buttons call the
// operations below. Keeps the two global pedal flags (GameManager.forGasUp, forBrakeDown), turns the
// speed-meter needle, zooms the camera a little while a pedal is held, and sets the scrolling
// backgrounds going forwards or backwards.
//
// Pedal machine over (forGasUp, forBrakeDown): the first brake after driving only takes the gas away,
// later brakes reverse; the first gas after braking drives without moving the needle.
class CarInput : public eng::Behaviour {
  public:
    eng::Camera* camera = nullptr;           // the main camera, taken at start
    bool ispressing = false;                 // a pedal counts as held, for the needle and the zoom
    CarController* carController = nullptr;  // replaced 0.1 s after start by the first shown car
    float t = 0.0f;
    std::vector<ScrollBackGround*> scroll;
    eng::GameObject* needle = nullptr;
    float rotation = 70.0f;                 // needle angle in degrees: 70 rest, -110 full
    float speed = 30.0f;                    // needle rate, degrees per second
    eng::GameObject* raceAssist = nullptr;  // optional: a driving scene without the hint leaves it unset
    eng::GameObject* frontTyre = nullptr;
    eng::GameObject* body = nullptr;
    eng::GameObject* chaseCar = nullptr;
    eng::GameObject* TruckAni = nullptr;  // its animator runs only while a pedal is held (fire truck)
    bool TempSize = false;

    void Gas();
    void Brake();
    void ReleaseGasBrake();
    void startMeter();
    void stopMeter();
    void brakeMeter();

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

  private:
    eng::Routine setUp();
    eng::Routine rise();
    eng::Routine fall();
    eng::Routine snapBack();
    void turnNeedle();
    void setTruckAnimator(bool on);
    void setScrolling(float minSpeed, float maxSpeed);
};

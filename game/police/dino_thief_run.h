#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"

class dinoControl;

// One roaming thief on the road. It walks between its way points, now and then pausing or hopping;
// a tap on it catches it: the caught figure flies into the police car and the director counts it.
class DinoThiefRun : public eng::Behaviour {
  public:
    bool Collided = false;                 // caught
    std::vector<eng::GameObject*> pos;     // way points
    float dinoMove = 2.0f;                 // walking speed, units per second
    int count = 0;                         // moves since the last pause or hop
    eng::GameObject* dinoCatch = nullptr;  // the caught figure
    eng::GameObject* dino = nullptr;       // the walking thief: sprite, animator, collider
    eng::GameObject* carBody = nullptr;    // where the caught figure flies
    eng::GameObject* carParticles = nullptr;
    eng::GameObject* starParticles = nullptr;
    eng::GameObject* forCarDown = nullptr;  // the police-car body whose animator bounces
    dinoControl* control = nullptr;
    // Optional (unset: the thief only roams). The thief keeps `ahead` units in front of `carBody`, its
    // feet on `groundAt(x)`: it runs off in front of the police car as the car comes, and waits there
    // when the car stops, so it is never under the car nor behind it where the pedals are.
    float ahead = 0.0f;
    std::function<float(float)> groundAt;
    // How far around the tap area a missed tap still counts as near (world units); it is heard.
    float nearMiss = 0.0f;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    void forbitDelay();
    void forDinooff();
    void forDinoReset();
    void forStopParticles();
    // A press went down this frame in the tap area or within `nearMiss` of it, the thief still free.
    bool nearMissed() const;

  private:
    void moveOn();
    void arrived();
    void resume();
    void caught();
    void keepAhead();

    int speed = 0;
    float duration = 0.0f;
    float lift_ = 0.0f;  // the root's height above the road
};

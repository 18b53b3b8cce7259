#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}
class CarInput;

// The truck's sensor on the road: the bridge (tag "bridage") starts the bridge halves' animations,
// water pick-ups (tag "water") fill the gauge, the end collider ("EndCollider") brakes the truck and
// starts the arrival (or, for the ambulance of scene 17, the end of its run).
class forCollision : public eng::Behaviour {
  public:
    eng::GameObject* bridge1 = nullptr;
    eng::GameObject* bridge2 = nullptr;
    CarInput* car = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void onTriggerEnter(eng::Collider& other) override;
};

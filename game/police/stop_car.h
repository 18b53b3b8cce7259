#pragma once

#include "engine/core/behaviour.h"

// A trigger area that raises GameManager.stopCar when something tagged "stop" enters it.
class stopCar : public eng::Behaviour {
  public:
    void onTriggerEnter(eng::Collider& other) override;
};

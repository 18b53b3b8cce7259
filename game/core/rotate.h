#pragma once

#include "engine/core/behaviour.h"

// Turns its object about z at `speed` degrees per second of physics time (negative: clockwise).
class Rotate : public eng::Behaviour {
  public:
    float speed = 100.0f;

    void fixedUpdate() override;
};

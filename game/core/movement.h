#pragma once

#include "engine/core/behaviour.h"

// Drifts its object left at 6 units a second and destroys it once it is past x = -15 (off screen).
class Movement : public eng::Behaviour {
  public:
    void update() override;
};

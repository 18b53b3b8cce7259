#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class ParticleSystem;
}

// What the car grid and the level grid share: one choice a visit, the chosen item pulses to a peak
// and settles at a rest size.
class GridSelection : public eng::Behaviour {
  public:
    bool isSelected = false;
    eng::ParticleSystem* parti = nullptr;
    std::vector<eng::GameObject*> Items;

  protected:
    // True when the choice is taken (the first one of the visit).
    bool pulse(int x, float peak, float rest);
};

#pragma once

#include "game/fire/road_obstacle.h"

namespace eng {
class ParticleSystem;
}

// A drum on the road: it bangs and bursts (`explosion`) when hit.
class drumInteract : public RoadObstacle {
  public:
    eng::ParticleSystem* explosion = nullptr;

  protected:
    void playHitSound() override;
};

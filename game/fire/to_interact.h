#pragma once

#include "game/fire/road_obstacle.h"

// A wooden obstacle: its knock sounds on effect channel 1 directly.
class ToInteract : public RoadObstacle {
  protected:
    void playHitSound() override;
};

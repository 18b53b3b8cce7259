#pragma once

#include "game/fire/road_obstacle.h"

// A flower pot on the road.
class potInteract : public RoadObstacle {
  protected:
    void playHitSound() override;
};

#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// On the stadium helicopter's water: each flame (tag "fire") its drops reach goes out, where the child
// sees the water fall on it.
class StandWater : public eng::Behaviour {
  public:
    void onParticleCollision(eng::GameObject& other) override;

    int doused() const { return doused_; }

  private:
    int doused_ = 0;
};

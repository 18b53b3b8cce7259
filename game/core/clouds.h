#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
struct Sprite;
}

// Gives the object's cloud particles varied shapes: every frame the effect's sprite slot 0 takes one
// of `cloud` at random, so each newly born particle may look different.
class Clouds : public eng::Behaviour {
  public:
    std::vector<const eng::Sprite*> cloud;

    void start() override;
    void update() override;

  private:
    void pick();
};

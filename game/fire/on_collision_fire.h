#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// On the water jet: every flame (tag "fire") the water touches goes out with a puff; every 19th tells
// the director a floor is done (or, in scene 17, that the stadium fire is out of hand). The count runs
// on across floors and is reset only at the threshold.
class OnCollisionFire : public eng::Behaviour {
  public:
    static constexpr int kFlamesPerFloor = 19;

    int counter = 0;
    eng::GameObject* extinguish = nullptr;  // template of the puff shown where a flame went out

    void listRequired(eng::Wiring& w) const override { w.need("extinguish", extinguish); }
    void onParticleCollision(eng::GameObject& other) override;

  private:
    void puffAt(const eng::GameObject& flame);
};

#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// The truck's water cannon, on the cannon object. A press that starts inside the target area of the
// floor being fought (the box collider of `cannon`) turns the cannon towards the press and starts the
// water; any press plays the shower loop; the release stops both. The aim is set once per press.
// Off until the truck reaches the building.
class ForParticle : public eng::Behaviour {
  public:
    eng::GameObject* cannon = nullptr;  // current target area (the director sets it)
    eng::ParticleSystem* water = nullptr;
    eng::GameObject* handlevel1 = nullptr;  // hint hand, hidden at the first press

    void update() override;
};

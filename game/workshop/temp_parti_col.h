#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class ParticleSystem;
}

// On the foam's particle effect: a foam particle that hits a dirt spot ("bubble") foams it, with a
// splash where it hit.
class TempPartiCol : public eng::Behaviour {
  public:
    eng::ParticleSystem* OnCol = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void onParticleCollision(eng::GameObject& other) override;
};

#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// The truck's water cannon, on the cannon object. A press that starts inside the target area of the
// floor being fought (the box collider of `cannon`) turns the cannon towards the press and starts the
// water; any press plays the shower loop. Off until the truck reaches the building.
//
// A tap is a short burst, as the voice asks ("Tap the fire"): the water runs at least kBurstSeconds from
// the press that started it, even when the finger lifts sooner, and while it runs the jet sweeps
// kSweepDegrees either side of the aim, so one tap reaches the flames around the one tapped. Holding
// sprays on until the release (or the burst's end, whichever is later).
class ForParticle : public eng::Behaviour {
  public:
    static constexpr float kBurstSeconds = 1.4f;
    static constexpr float kSweepDegrees = 9.0f;
    static constexpr float kSweepPeriod = 1.4f;

    eng::GameObject* cannon = nullptr;  // current target area (the director sets it)
    eng::ParticleSystem* water = nullptr;
    eng::GameObject* handlevel1 = nullptr;  // hint hand, hidden at the first press

    void update() override;

  private:
    void endSpray();

    bool spraying_ = false;
    bool held_ = false;
    float sprayTime_ = 0.0f;
    float aim_ = 0.0f;  // degrees, set once per press
};

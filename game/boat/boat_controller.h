#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// The boat's arrow buttons (scenes 10 and 12): while an arrow is held the boat leans and sails along
// the river towards that arrow's limit, never past it.
class boatController : public eng::Behaviour {
  public:
    // The arrows' values for OnDown.
    static constexpr int kBack = 0;
    static constexpr int kForwardNear = 1;
    static constexpr int kForwardFar = 2;
    // The limits along world x each arrow sails to.
    static constexpr float kBackLimit = -0.2f;
    static constexpr float kNearLimit = 49.0f;
    static constexpr float kFarLimit = 68.0f;
    // How far the boat leans while an arrow is held: it rocks as a boat on water does (at 7 degrees
    // about its root, high above the hull, it pitched like a seesaw).
    static constexpr float kLean = 3.0f;

    eng::GameObject* boat = nullptr;
    float speed = 5.0f;  // units per second
    bool forlt = false;
    bool fort = false;
    bool IsMove = false;
    bool ispressing = false;
    eng::ParticleSystem* boatPar = nullptr;  // the wake
    eng::GameObject* frwHand = nullptr;      // hand hint at the forward arrow

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    // x: 0 back, 1 forward to the near limit, 2 forward to the far limit; other values do nothing.
    void OnDown(int x);
    void OnUp1();
    void forBack();

  private:
    void lean(float degrees);
};

#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

// One dirt spot of a vehicle in the wash (tagged "bubble", with a collider). Its sprites are the foam:
// invisible at start, thicker with each foam hit, wiped by the brush's contact object "Brushcol".
class Washcol : public eng::Behaviour {
  public:
    std::vector<eng::SpriteRenderer*> items;  // the spot's sprites and its children's, found at start
    bool IsSpraying = false;                  // foamed: takes no more foam
    bool Isbrushing = false;                  // brushed clean
    bool Isdirt = false;                      // the brush has no effect

    // The physics layer a foamed spot moves to, out of the foam's way.
    static constexpr int kFoamedLayer = 8;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    // A foam particle hit the spot: 0 -> 0.6 -> 1.2 alpha, counted at the third hit.
    void OnColliding();
    void SetAllOn();
    void SetOn00();
    void SetOn50();

  private:
    void setAlpha(float a);
    float alpha() const;
};

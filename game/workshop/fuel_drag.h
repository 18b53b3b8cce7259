#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

namespace eng {
class GameObject;
}

// A wash tool the child drags: the foam sprayer (isfoam) or the brush (named "Brush", kept on a
// horizontal line). It jumps home when let go; two hints remind the child to pick it up.
class FuelDrag : public eng::Behaviour {
  public:
    eng::Vec3 offset{};
    bool placed = false;  // the tool's stage is over
    bool isfoam = false;
    eng::Vec3 pos{};
    eng::GameObject* indi1 = nullptr;  // shown 3 s after a release
    eng::GameObject* indi2 = nullptr;  // shown for 2 s after the first press or SetIndi
    bool Isclicked = false;
    bool IsUp = false;
    float time = 0.0f;
    float time2 = 0.0f;

    void listRequired(eng::Wiring& w) const override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void SetIndi();

  private:
    // Children by position (see listRequired).
    eng::GameObject& child(int i) const;
    void playChildEffect(int i, bool on) const;
    bool isBrush() const;
    bool isSprayer() const;
};

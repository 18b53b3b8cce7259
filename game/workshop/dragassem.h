#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"
#include "engine/tween/tween.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng
class assemble;

// One part of a vehicle in the assembly: pressed and dragged from its sidebar slot, it settles on its
// outline (a trigger collider on an object of the same name) when it touches it, or goes home when
// let go anywhere else.
class dragassem : public eng::Behaviour {
  public:
    eng::Vec3 offset{};
    bool placed = false;
    eng::Vec3 pos{};  // local position in the sidebar, taken on press
    eng::GameObject* Shadow = nullptr;
    float scale = 1.0f;  // sidebar scale: local scale x when the scene starts
    eng::GameObject* indi1 = nullptr;
    eng::GameObject* indi2 = nullptr;
    assemble* Assemble = nullptr;
    int index = 0;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(eng::Collider& other) override;

    // Moves the waiting part into a sidebar slot after a gap opened (assemble.placing). A part still
    // gliding home from a drop is stopped first, so it lands in the new slot, at its sidebar scale,
    // and can be picked up again.
    void moveToSlot(eng::Vec3 worldPosition);

  private:
    void setColliderEnabled(bool on);
    // The waiting part with this part's picture whose outline `outline` is, if any.
    dragassem* twinFor(const eng::GameObject& outline) const;
    eng::Tween shadowPulse_;
    eng::Tween scaleTween_;
    int scaleZone_ = 0;  // -1 inside the sidebar, 1 outside, 0 no drag yet
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"
#include "engine/tween/sequence.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

// One piece of rubbish in the sorting (scene 13): pressed and dragged from its sidebar slot, it goes
// into the bin that carries its own tag (its kind) when it touches it; let go anywhere else it goes
// back to where it was pressed. While it is held its hint copy (its first child) flies to the bin.
class trashDrags : public eng::Behaviour {
  public:
    eng::Vec3 offset{};
    bool placed = false;
    eng::Vec3 pos{};                    // world position taken on press
    eng::GameObject* EndPos = nullptr;  // the bin of this piece's kind
    eng::Vec3 curPos{};                 // the last dragged position
    int index = 0;                      // the piece's place in assembleCome.items
    int collid = 0;                     // the scene's sorted count, on the piece assembleCome.trash names
    eng::GameObject* baskHand = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(eng::Collider& other) override;

    void forCount();
    // One flight of the hint copy to the bin; the next starts 2 s after it lands, until release.
    void forMove();
    // Glides the waiting piece to its new sidebar slot (assembleCome.placing).
    void moveToSlot(eng::Vec3 worldPosition);

    // The hint copy's flights are running.
    bool hinting() const { return hinting_; }

  private:
    eng::GameObject& hintCopy() const;
    void stopHint();

    eng::Sequence flight_;
    bool hinting_ = false;
};

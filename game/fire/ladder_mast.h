#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

// Stretches the ladder's mast picture from its own object's local y (the foot, on the truck) up to the
// ladder top, so the mast follows the ladder as the director raises and lowers it. Both are children
// of the same parent.
class LadderMast : public eng::Behaviour {
  public:
    eng::Transform* top = nullptr;
    float foot = 0.0f;    // local y of the mast's foot
    float width = 0.75f;  // world units

    void lateUpdate() override;

  private:
    eng::SpriteRenderer* picture_ = nullptr;
};

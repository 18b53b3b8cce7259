#pragma once

#include "engine/core/component.h"

namespace eng {

// Fades a whole interface subtree (alpha multiplies down the tree) and can let presses through it.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool b) { blocksRaycasts_ = b; }

  private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
};

}  // namespace eng

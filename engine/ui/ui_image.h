#pragma once

#include "engine/ui/ui_graphic.h"

namespace eng {

struct Sprite;

// A picture (or a plain colour without one) filling its rectangle. Gauges use the fill amount.
class UiImage : public UiGraphic {
  public:
    enum class Fill { None, Horizontal, Vertical };
    // Where filling starts: left or bottom (Start), right or top (End).
    enum class FillOrigin { Start, End };

    UiImage() = default;
    explicit UiImage(const Sprite* s) : sprite_(s) {}

    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; }
    Fill fillMethod() const { return fill_; }
    void setFillMethod(Fill f) { fill_ = f; }
    FillOrigin fillOrigin() const { return origin_; }
    void setFillOrigin(FillOrigin o) { origin_ = o; }
    // 0..1; only drawn as a part when a fill method is set.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
    bool stretchToCanvas() const { return stretch_; }
    void setStretchToCanvas(bool s) { stretch_ = s; }

    bool coversCanvas() const override { return stretch_; }
    Vec2 naturalSize() const override;
    void drawUi(RenderContext& ctx, const UiPlacement& at) override;

  private:
    const Sprite* sprite_ = nullptr;
    bool preserveAspect_ = false;
    Fill fill_ = Fill::None;
    FillOrigin origin_ = FillOrigin::Start;
    float fillAmount_ = 1.0f;
    bool stretch_ = false;
};

}  // namespace eng

#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tintable.h"
#include "engine/core/vec2.h"

namespace eng {

class Renderer;
class RenderContext;

// Where an interface item lands this frame, worked out by its Canvas while it walks the tree.
// Canvas units: pixels of the 1920 x 1080 reference, origin at the canvas centre, y up.
struct UiPlacement {
    Vec2 centre;       // the item's rectangle centre, canvas units
    Vec2 size;         // the rectangle's size, canvas units, before scale
    Vec2 scale{1, 1};  // accumulated transform scale (press feedback included)
    float rotation = 0.0f;
    float alpha = 1.0f;     // canvas groups above
    float screenScale = 1;  // screen pixels per canvas unit
    Vec2 canvasSize;        // the canvas in canvas units (1920 x 1080 on a 16:9 view)
    Renderer* renderer = nullptr;
};

// A visible interface element: an image or a text. Graphics with a raycast target take presses.
class UiGraphic : public Component, public Tintable {
  public:
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool r) { raycastTarget_ = r; }
    // Covers the whole canvas, whatever its rectangle (full-screen fades).
    virtual bool coversCanvas() const { return false; }
    // The size to use when the object has no UiRect.
    virtual Vec2 naturalSize() const { return {100.0f, 100.0f}; }

    virtual void drawUi(RenderContext& ctx, const UiPlacement& at) = 0;

  protected:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace eng

#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace eng {

// Where an interface item stands on a canvas of another shape than the 1920 x 1080 reference. At 16:9
// it changes nothing; on a wider or taller window:
//   Point    the item keeps its distance from a point of the canvas's safe area, given in 0..1 from its
//            bottom left ({0, 1} the top left corner, {0.5, 0} the bottom edge, {0.5, 0.5} the centre);
//   Stretch  its rectangle grows by what the whole canvas grew (a dim background, a fade);
//   Cover    it scales evenly until what covered the reference covers the whole canvas (a full-screen
//            picture, which keeps its shape and loses a little at two of its edges).
// Its children go with it; an item with no anchor of its own goes with its nearest anchored ancestor,
// so anchors are always of the canvas, never of a parent's rectangle.
class UiAnchor : public Component {
  public:
    enum class Kind { Point, Stretch, Cover };

    UiAnchor() = default;
    explicit UiAnchor(Vec2 anchor) : anchor_(anchor) {}
    explicit UiAnchor(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) {
        kind_ = Kind::Point;
        anchor_ = a;
    }

    // The item's move in canvas units when the safe area is `safeGrowth` larger than the reference.
    Vec2 shift(Vec2 safeGrowth) const {
        if (kind_ != Kind::Point) return {0.0f, 0.0f};
        return {(anchor_.x - 0.5f) * safeGrowth.x, (anchor_.y - 0.5f) * safeGrowth.y};
    }
    // The item's rectangle size in its own units, `size` at the reference, when the canvas is `growth`
    // larger than the reference. A cover grows in its own units, so one that pops in by its scale
    // reaches the window's edges as it reaches full size.
    Vec2 grownSize(Vec2 size, Vec2 growth) const;

  private:
    Kind kind_ = Kind::Point;
    Vec2 anchor_{0.5f, 0.5f};
};

}  // namespace eng

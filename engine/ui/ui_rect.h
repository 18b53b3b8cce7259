#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace eng {

// The size of an interface item in canvas pixels and its pivot (0..1 from the bottom left). The item's
// transform places the pivot: localPosition is in canvas pixels from the parent's pivot point.
class UiRect : public Component {
  public:
    UiRect() = default;
    explicit UiRect(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) : size_(size), pivot_(pivot) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    // The rectangle in the item's own space (pivot at the origin): bottom left and top right.
    Vec2 localMin() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
    Vec2 localMax() const { return {(1.0f - pivot_.x) * size_.x, (1.0f - pivot_.y) * size_.y}; }
    Vec2 localCentre() const { return {(0.5f - pivot_.x) * size_.x, (0.5f - pivot_.y) * size_.y}; }

  private:
    Vec2 size_{100.0f, 100.0f};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace eng

#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace eng {

// A rectangle centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider {
  public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f});

    Vec2 size() const { return size_; }
    // Negative sizes are taken by magnitude; a zero size gives no shape (but still bounds).
    void setSize(Vec2 s);

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Polygon; }
    int pieceCount() const override { return 1; }
    std::span<const Vec2> piece(int) const override { return corners_; }

  private:
    void updateCorners();
    Vec2 size_;
    std::array<Vec2, 4> corners_{};
};

}  // namespace eng

#pragma once

#include "engine/physics/collider.h"

namespace eng {

// A circle at the offset; its radius scales by the larger of the object's x and y scale.
class CircleCollider2D : public Collider {
  public:
    explicit CircleCollider2D(float radius = 0.5f);

    float radius() const { return radius_; }
    void setRadius(float r);

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Circle; }
    int pieceCount() const override { return 1; }
    std::span<const Vec2> piece(int) const override { return {&centre_, 1}; }
    float localRadius() const override { return radius_; }

  private:
    float radius_;
    Vec2 centre_{};
};

}  // namespace eng

#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace eng {

// A line of connected points (ground, ramps, walls). The points may come in any order.
//
// SolidSide::Top (the default, for ground): the surface holds up what lies above it; the world orders the
// points right to left, as Box2D's one-sided chains need, so wheels never catch on the joints between
// segments. SolidSide::Bottom is the same for a ceiling. SolidSide::Both makes separate two-sided segments
// (walls, thin platforms), at the cost of possible snags where segments meet.
class EdgeCollider2D : public Collider {
  public:
    enum class SolidSide { Top, Bottom, Both };

    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points, SolidSide side = SolidSide::Top);

    // Fewer than 2 points gives no shape.
    void setPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    SolidSide solidSide() const { return side_; }
    void setSolidSide(SolidSide s);

  protected:
    ShapeKind shapeKind() const override {
        return side_ == SolidSide::Both ? ShapeKind::Edges : ShapeKind::Chain;
    }
    int pieceCount() const override { return points_.size() >= 2 ? 1 : 0; }
    std::span<const Vec2> piece(int) const override { return points_; }
    bool solidOnTop() const override { return side_ != SolidSide::Bottom; }

  private:
    std::vector<Vec2> points_;
    SolidSide side_ = SolidSide::Top;
};

}  // namespace eng

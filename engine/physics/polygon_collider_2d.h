#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

// A polygon given by its outline, in either winding. Box2D takes only convex pieces of at most 8 points,
// so a concave or larger outline is split into triangles; a self-crossing outline is replaced by its
// convex hull. An outline that encloses no area (fewer than 3 distinct points, all on one line, not
// finite) is refused: the collider keeps no shape and the reason is printed.
class PolygonCollider2D : public Collider {
  public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points);

    // Returns false (and prints why) when the outline is refused.
    bool setPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    // Why the last outline was refused or altered; empty when taken as given.
    const std::string& problem() const { return problem_; }

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Polygon; }
    int pieceCount() const override { return static_cast<int>(pieces_.size()); }
    std::span<const Vec2> piece(int i) const override { return pieces_[static_cast<size_t>(i)]; }

  private:
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> pieces_;
    std::string problem_;
};

}  // namespace eng

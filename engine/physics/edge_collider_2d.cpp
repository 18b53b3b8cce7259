/*
 * Keeps an edge collider's points and solid side, and has its fixtures rebuilt whenever a setter
 * replaces either.
 */
#include "engine/physics/edge_collider_2d.h"

namespace eng {

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, SolidSide side)
    : points_(std::move(points)), side_(side) {}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::setSolidSide(SolidSide s) {
    side_ = s;
    shapeChanged();
}

}  // namespace eng

/*
 * Keeps a box's four corners in step with its size.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

namespace eng {

BoxCollider2D::BoxCollider2D(Vec2 size) : size_(size) {
    updateCorners();
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    // Corners come first, so that piece() already returns the new shape when shapeChanged() runs.
    updateCorners();
    shapeChanged();
}

void BoxCollider2D::updateCorners() {
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    corners_ = {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}};
}

}  // namespace eng

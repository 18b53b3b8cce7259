/*
 * Keeps a circle's radius as a magnitude and calls shapeChanged() whenever it is set.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

namespace eng {

CircleCollider2D::CircleCollider2D(float radius) : radius_(std::fabs(radius)) {}

void CircleCollider2D::setRadius(float r) {
    radius_ = std::fabs(r);
    shapeChanged();
}

}  // namespace eng

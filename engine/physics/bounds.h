#pragma once

#include <algorithm>

#include "engine/core/vec2.h"

namespace eng {

// An axis-aligned rectangle in world units. An empty Bounds (that of a disabled or inactive collider)
// contains no point.
struct Bounds {
    Vec2 min{};
    Vec2 max{};
    bool empty = true;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    // Edges included, so a tap exactly on the rim counts.
    bool contains(Vec2 p) const {
        return !empty && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    void encapsulate(Vec2 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

}  // namespace eng

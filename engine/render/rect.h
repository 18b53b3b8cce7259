#pragma once

#include "engine/core/vec2.h"

namespace eng {

// An axis-aligned rectangle: screen pixels (origin top left, y down) or world units, by context.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool empty() const { return w <= 0.0f || h <= 0.0f; }
    // The overlap of two rectangles; empty (w or h 0) when they do not meet.
    static Rect intersect(const Rect& a, const Rect& b) {
        float x0 = a.x > b.x ? a.x : b.x;
        float y0 = a.y > b.y ? a.y : b.y;
        float x1 = (a.x + a.w) < (b.x + b.w) ? (a.x + a.w) : (b.x + b.w);
        float y1 = (a.y + a.h) < (b.y + b.h) ? (a.y + a.h) : (b.y + b.h);
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace eng

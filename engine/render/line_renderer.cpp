/*
 * Draws a polyline as one separate quad per pair of neighbouring points, and reports a box around
 * the points widened by half the larger width. Out-of-range indices are ignored on writing and
 * read back as the origin, and a negative count empties the line.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/render_context.h"

namespace eng {

void LineRenderer::setPositionCount(int n) {
    points_.resize(static_cast<size_t>(n < 0 ? 0 : n));
}

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) points_[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::position(int i) const {
    return (i >= 0 && i < positionCount()) ? points_[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::draw(RenderContext& ctx) {
    size_t n = points_.size();
    if (n < 2) return;
    // One quad a segment; the width steps along the line so a tapering rope stays continuous.
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 a = points_[i].xy();
        Vec2 b = points_[i + 1].xy();
        Vec2 d = (b - a).normalized();
        // Coincident points give no direction to build a quad from; the width still advances past
        // them, since it follows the index.
        if (d == Vec2{}) continue;
        // The taper goes by point index, not length: with 5 points and widths 0.4 to 0.2, segment
        // 0 has half widths 0.2 and 0.175, and segment 1 starts at 0.175.
        float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        float w0 = (startWidth_ + (endWidth_ - startWidth_) * t0) * 0.5f;
        float w1 = (startWidth_ + (endWidth_ - startWidth_) * t1) * 0.5f;
        Vec2 nrm{-d.y, d.x};
        // Extending each end by half a width closes the gaps at the joints.
        Vec2 a0 = a - d * w0;
        Vec2 b1 = b + d * w1;
        Vec2 quad[4] = {a0 + nrm * w0, a0 - nrm * w0, b1 - nrm * w1, b1 + nrm * w1};
        ctx.drawPolygon(quad, color_);
    }
}

bool LineRenderer::worldBounds(float& minX, float& minY, float& maxX, float& maxY) const {
    if (points_.empty()) return false;
    float w = std::max(startWidth_, endWidth_) * 0.5f;
    minX = maxX = points_[0].x;
    minY = maxY = points_[0].y;
    for (const Vec3& p : points_) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    minX -= w, minY -= w, maxX += w, maxY += w;
    return true;
}

}  // namespace eng

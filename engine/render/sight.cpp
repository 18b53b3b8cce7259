/*
 * Records sprites as the screen parallelograms they would cover instead of drawing them, and tests
 * points against those records. drawSprite() keeps a corner and two edge vectors for the picture,
 * plus a bounding box cut to the clip; covers() uses both.
 */
#include "engine/render/sight.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Zero when the vectors are parallel, which covers() uses to spot a collapsed quad.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

bool Seen::covers(Vec2 p) const {
    // The box is already clipped, so a point on a cut-off part fails here even if it lies within
    // the quad.
    if (!box.contains(p)) return false;
    // p = origin + across * u + down * v, solved for u and v.
    const float det = cross(across, down);
    if (std::fabs(det) < 1e-6f) return false;
    const Vec2 q{p.x - origin.x, p.y - origin.y};
    // With across (100, 0), down (0, 50) and q (25, 10), det is 5000, u is 0.25 and v is 0.2.
    const float u = cross(q, down) / det;
    const float v = cross(across, q) / det;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

void SightContext::drawSprite(const SpriteDraw& d) {
    const Sprite* sp = d.sprite;
    if (!sp || !sp->texture || d.color.a <= 0.0f || clip_.empty()) return;
    Vec2 size = (d.size.x != 0.0f || d.size.y != 0.0f) ? d.size : sp->worldSize();
    const float w = size.x * d.scale.x, h = size.y * d.scale.y;
    if (w == 0.0f || h == 0.0f) return;
    const Vec2 pivot = d.pivot.x >= 0.0f ? d.pivot : sp->pivot;
    const float rad = d.rotation * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // A point of the quad, each fraction 0..1 from its bottom left, in world units.
    auto world = [&](float fx, float fy) {
        const float lx = (fx - pivot.x) * w, ly = (fy - pivot.y) * h;
        return Vec2{d.position.x + lx * cs - ly * sn, d.position.y + lx * sn + ly * cs};
    };
    // The picture's top left is the quad's top left unless mirrored.
    const float left = d.flipX ? 1.0f : 0.0f, right = 1.0f - left;
    const float top = d.flipY ? 0.0f : 1.0f, bottom = 1.0f - top;
    const Vec2 o = map(world(left, top));
    const Vec2 a = map(world(right, top));
    const Vec2 b = map(world(left, bottom));
    Seen s;
    s.picture = sp->texture;
    // Mirroring swaps the corners chosen, so u and v still run from the picture's own top left.
    s.origin = o;
    s.across = {a.x - o.x, a.y - o.y};
    s.down = {b.x - o.x, b.y - o.y};
    // The fourth corner follows from the other three, as the quad is a parallelogram.
    const Vec2 far{a.x + b.x - o.x, a.y + b.y - o.y};
    const float x0 = std::min({o.x, a.x, b.x, far.x}), x1 = std::max({o.x, a.x, b.x, far.x});
    const float y0 = std::min({o.y, a.y, b.y, far.y}), y1 = std::max({o.y, a.y, b.y, far.y});
    s.box = Rect::intersect({x0, y0, x1 - x0, y1 - y0}, clip_);
    if (s.box.empty()) return;
    s.alpha = d.color.a;
    s.drawer = drawer_;
    s.interface = interface_;
    out_.push_back(s);
}

}  // namespace eng

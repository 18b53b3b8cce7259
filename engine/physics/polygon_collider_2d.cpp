/*
 * Turns a point outline into convex, counter-clockwise pieces of at most 8 points, the form Box2D
 * accepts. setPoints keeps the raw outline, then cleans a copy: near-duplicates and straight
 * corners go, and the winding is made counter-clockwise, which the later tests rely on. An outline
 * that turns left at each corner is cut into fans, another into triangles, and if that fails its
 * convex hull is fanned instead. A refusal leaves the piece list empty and the reason in problem_.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

constexpr size_t kMaxPiece = 8;  // Box2D's b2_maxPolygonVertices

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1; with a and b swapped, -1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise order. (0,0), (2,0), (0,1) sums to 2 and gives an
// area of 1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// True only for a proper crossing, where each segment has its ends strictly on opposite sides of
// the other. A zero means an end touches the other line, and that does not count.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool isSimple(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the next edge, which shares the corner p[i + 1].
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    }
    return true;
}

// Counter-clockwise convex outline into pieces Box2D accepts: fans of at most 8 points around p[0].
void splitConvex(const std::vector<Vec2>& p, std::vector<std::vector<Vec2>>& out) {
    if (p.size() <= kMaxPiece) {
        out.push_back(p);
        return;
    }
    // Each piece takes p[0] and up to 7 further points, and the step of 6 makes neighbouring
    // pieces share an edge. Nine points give 0..7 and then 0, 7, 8.
    for (size_t i = 1; i + 1 < p.size(); i += kMaxPiece - 2) {
        std::vector<Vec2> piece{p[0]};
        for (size_t k = i; k < p.size() && piece.size() < kMaxPiece; ++k) piece.push_back(p[k]);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
}

// Monotone chain: after sorting by x, then y, the lower side is built left to right and the upper
// side back again. Popping on <= 0 also drops collinear points, so the result is counter-clockwise
// with strict corners.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // lo keeps the finished lower chain from being popped while the upper one is built.
    for (size_t i = pts.size() - 1, lo = k + 1; i-- > 0;) {
        while (k >= lo && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The walk back ends on the starting point, so the repeated last entry is cut off.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Ear clipping of a simple counter-clockwise polygon. False when no ear is found (rounding).
bool triangulate(const std::vector<Vec2>& p, std::vector<std::vector<Vec2>>& out) {
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size() && !clipped; ++i) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                // Points on the border count as inside, so an ear touched by another corner is
                // passed over.
                if (cross(a, b, p[k]) >= 0 && cross(b, c, p[k]) >= 0 && cross(c, a, p[k]) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Only the tip b leaves the ring; a and c stay as corners. Five points thus give three
            // triangles, the last one added after the loop.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return true;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) {
    setPoints(std::move(points));
}

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    pieces_.clear();
    problem_.clear();
    // Comes before any return, so a refused outline is announced as a change too.
    shapeChanged();
    auto refuse = [&](const char* why) {
        problem_ = why;
        std::fprintf(stderr, "rescue-squad: polygon collider has no shape: %s\n", why);
        return false;
    };

    std::vector<Vec2> p;
    for (Vec2 q : points_) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return refuse("a point is not a finite number");
        if (p.empty() || Vec2::distance(p.back(), q) > 1e-6f) p.push_back(q);
    }
    // An outline closed by repeating its first point loses that repeat here.
    if (p.size() > 1 && Vec2::distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    if (p.size() < 3) return refuse("fewer than 3 distinct points");
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // On one line when no point stands off the line through the first point and the farthest one.
    size_t far = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        if (Vec2::distance(p[0], p[i]) > Vec2::distance(p[0], p[far])) far = i;
    }
    float offLine = 0.0f;
    for (Vec2 q : p) offLine = std::max(offLine, std::fabs(cross(p[0], p[far], q)));
    // cross grows with length squared, hence the squared extent. With an extent and baseline of 10
    // m the limit is 0.001, or 0.1 mm off the line. The negated test also refuses NaN.
    if (!(offLine > 1e-5f * extent * extent)) return refuse("the points lie on one line");
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());

    // Straight-through corners add nothing and would be collinear points for Box2D.
    for (size_t i = 0; i < p.size() && p.size() > 3;) {
        Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
        // cross divided by both lengths is the sine of the turn at b. After an erase i stays put,
        // because the next corner has moved into its place.
        if (std::fabs(cross(a, b, c)) <= 1e-6f * Vec2::distance(a, b) * Vec2::distance(b, c)) {
            p.erase(p.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }

    bool convex = true;
    for (size_t i = 0; i < p.size() && convex; ++i) {
        convex = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) > 0;
    }
    if (convex) {
        splitConvex(p, pieces_);
        return true;
    }
    if (isSimple(p) && triangulate(p, pieces_)) return true;
    // A failed triangulate may have left some triangles behind, which must not mix with the hull.
    pieces_.clear();
    problem_ = "the outline crosses itself: its convex hull is used";
    std::fprintf(stderr, "rescue-squad: polygon collider: %s\n", problem_.c_str());
    splitConvex(convexHull(p), pieces_);
    return true;
}

}  // namespace eng

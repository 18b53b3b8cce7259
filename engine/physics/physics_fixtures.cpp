/*
 * Bakes colliders into Box2D fixtures. buildFixtures picks the body through fixtureBody, then
 * FixtureMaker moves each point from the collider's local space into that body's frame, with scale
 * and offset applied, and drops geometry Box2D would assert on. The attachment must be settled
 * beforehand, and destroyFixtures must have cleared an earlier build, because building appends to
 * the fixture list and overwrites the collider's own body. Both directions mark the attached
 * body's mass as unsettled.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points are in line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Box2D asserts (and aborts) on polygons whose hull is degenerate: fewer than 3 distinct points, collinear
// points, or next to no area. This keeps only the strictly convex hull and refuses what Box2D would.
bool makeSafePolygon(const b2Vec2* in, int n, b2PolygonShape& out) {
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    b2Vec2 pts[b2_maxPolygonVertices];
    int m = 0;
    // Squared, to compare with b2DistanceSquared without a root.
    const float weld = b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(in[i].x) || !std::isfinite(in[i].y)) return false;
        bool unique = true;
        for (int j = 0; j < m && unique; ++j) unique = b2DistanceSquared(in[i], pts[j]) >= weld;
        if (unique) pts[m++] = in[i];
    }
    if (m < 3) return false;
    for (int i = 1; i < m; ++i) {  // insertion sort: at most 8 points
        b2Vec2 v = pts[i];
        int j = i;
        for (; j > 0 && (pts[j - 1].x > v.x || (pts[j - 1].x == v.x && pts[j - 1].y > v.y)); --j)
            pts[j] = pts[j - 1];
        pts[j] = v;
    }
    // Andrew's monotone chain, dropping collinear points.
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    // The lower hull runs left to right, the upper one back again, so the result is
    // counter-clockwise. A unit square leaves (0,0), (1,0), (1,1), (0,1) and (0,0) once more.
    int k = 0;
    for (int i = 0; i < m; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (int i = m - 2, lo = k + 1; i >= 0; --i) {
        while (k >= lo && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The last entry repeats the first: 5 entries for a square make 4 corners.
    int h = k - 1;
    // Nearly collinear corners: Box2D might drop them with its own rounding; drop them first.
    bool changed = true;
    while (changed && h >= 3) {
        changed = false;
        for (int i = 0; i < h; ++i) {
            b2Vec2 a = hull[(i + h - 1) % h], b = hull[i], c = hull[(i + 1) % h];
            float lab = (b - a).Length(), lbc = (c - b).Length();
            // The cross product is both edge lengths times the sine of the turn, so dividing the
            // lengths out makes this an angle limit that is the same for small and large shapes.
            if (cross(a, b, c) <= 1e-4f * lab * lbc) {
                for (int j = i; j + 1 < h; ++j) hull[j] = hull[j + 1];
                --h;
                changed = true;
                // Removing a corner changes the angles at its neighbours, so the scan starts over.
                break;
            }
        }
    }
    if (h < 3) return false;
    float area = 0.0f;
    // A fan of triangles from the first corner; each adds a positive area as the hull is convex
    // and counter-clockwise.
    for (int i = 1; i + 1 < h; ++i) area += 0.5f * cross(hull[0], hull[i], hull[i + 1]);
    if (area <= 1e-6f) return false;
    out.Set(hull, h);
    return true;
}

}  // namespace

// --- building --------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::destroyFixtures(Collider& c) {
    ColliderNative& n = *c.native_;
    if (n.body) {
        // Fixtures go before the collider's own body, since DestroyBody would free them and leave
        // these pointers dangling.
        for (b2Fixture* f : n.fixtures) n.body->DestroyFixture(f);
    }
    n.fixtures.clear();
    if (n.attached && n.attached->native_->body) n.attached->native_->massDirty = true;
    if (n.ownBody) world.DestroyBody(n.ownBody);
    n.ownBody = nullptr;
    n.body = nullptr;
    n.dirty = true;
}

// The search starts at the collider's own object. A Rigidbody2D that has no body yet is passed
// over, and one further up may be taken.
Rigidbody2D* PhysicsWorld::Impl::findAttachment(Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject().getComponent<Rigidbody2D>(); rb && rb->native_->body) return rb;
    }
    return nullptr;
}

// Turns a collider's pieces into Box2D fixtures on the body it is attached to, in that body's frame.
struct PhysicsWorld::Impl::FixtureMaker {
    const Collider& c;
    const Transform& t;
    ColliderNative& n;
    Pose body;
    b2FixtureDef fd;
    std::vector<b2Vec2>& points;

    // A Box2D body has no scale, so transformPoint applies it to the points. With the body at
    // (2,0) turned by 90, the world point (2,3) becomes (3,0).
    b2Vec2 toBody(Vec2 local) const {
        Vec2 w = t.transformPoint(local + c.offset_);
        return toB2(rotate(w - body.pos, -body.rot));
    }
    // CreateFixture clones the shape, so callers may pass one from their stack.
    void add(const b2Shape& s) {
        fd.shape = &s;
        n.fixtures.push_back(n.body->CreateFixture(&fd));
    }

    void circle(Vec3 scale) {
        if (c.pieceCount() < 1 || c.piece(0).empty()) return;
        // Magnitudes, so a mirrored object keeps its circle: radius 0.5 at scale (2,-3) gives 1.5.
        float r = c.localRadius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        // Written as a negated test so that NaN is refused too.
        if (!(r >= b2_linearSlop) || !std::isfinite(r)) return;
        b2CircleShape s;
        s.m_p = toBody(c.piece(0)[0]);
        s.m_radius = r;
        add(s);
    }

    void polygons() {
        for (int i = 0; i < c.pieceCount(); ++i) {
            std::span<const Vec2> p = c.piece(i);
            if (p.size() < 3 || p.size() > b2_maxPolygonVertices) continue;
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t k = 0; k < p.size(); ++k) v[k] = toBody(p[k]);
            b2PolygonShape s;
            if (makeSafePolygon(v, static_cast<int>(p.size()), s)) add(s);
        }
    }

    // The first piece's points in body space, finite and welded, in the order that makes the solid side
    // face the way the collider asks.
    int linePoints() {
        std::span<const Vec2> p = c.piece(0);
        if (p.size() < 2) return 0;
        // Box2D's chains are solid to the right of each segment: right to left for a ground surface.
        float firstX = t.transformPoint(p.front() + c.offset_).x;
        float lastX = t.transformPoint(p.back() + c.offset_).x;
        // Compared in world space, so a mirrored or turned object still gets the side it asked
        // for. Points with x from 0 to 4 are reversed for a solid top. When both ends share the
        // same x, the given order stands.
        bool reverse = c.solidOnTop() ? firstX < lastX : firstX > lastX;
        points.clear();
        // CreateChain asserts that neighbours lie more than b2_linearSlop apart; one and a half
        // times that leaves room for rounding.
        const float weld = 1.5f * b2_linearSlop * 1.5f * b2_linearSlop;
        for (size_t k = 0; k < p.size(); ++k) {
            b2Vec2 v = toBody(p[reverse ? p.size() - 1 - k : k]);
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
            // Measured from the last point kept, so a run of close points can't creep past the
            // limit unnoticed.
            if (!points.empty() && b2DistanceSquared(v, points.back()) < weld) continue;
            points.push_back(v);
        }
        return static_cast<int>(points.size());
    }

    void lines(bool chain) {
        if (c.pieceCount() < 1) return;
        const int m = linePoints();
        if (m < 2) return;
        if (chain) {
            const b2Vec2* v = points.data();
            b2ChainShape s;
            // The ghost points at both ends continue the end segments in a straight line: a chain
            // from (4,0) to (2,0) gets (6,0) and (0,0).
            s.CreateChain(v, m, v[0] + (v[0] - v[1]), v[m - 1] + (v[m - 1] - v[m - 2]));
            add(s);
            return;
        }
        for (int k = 0; k + 1 < m; ++k) {
            b2EdgeShape s;
            s.SetTwoSided(points[k], points[k + 1]);
            add(s);
        }
    }
};

// The body the collider's fixtures go on (its attached body, or a static one of its own at its pose) and
// that body's pose.
Pose PhysicsWorld::Impl::fixtureBody(Collider& c) {
    ColliderNative& n = *c.native_;
    Pose self = poseOf(c.transform());
    if (n.attached) {
        n.body = n.attached->native_->body;
        return poseOf(n.attached->transform());
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(self.pos);
    def.angle = self.rot * kDegToRad;
    n.ownBody = world.CreateBody(&def);
    // Kept in the transform's own units, as the pose this body was made at.
    n.ownPos = self.pos;
    n.ownRot = self.rot;
    n.body = n.ownBody;
    return self;
}

void PhysicsWorld::Impl::buildFixtures(Collider& c) {
    ColliderNative& n = *c.native_;
    ++shapeBuilds;
    n.dirty = false;
    GameObject& go = c.gameObject();
    const Transform& t = go.transform();
    Vec3 ls = t.lossyScale();
    n.builtScale = {ls.x, ls.y};
    n.layer = clampLayer(go.layer());
    n.sensor = c.isTrigger_;
    Pose self = poseOf(t);
    Pose body = fixtureBody(c);
    // The collider's pose relative to its body doesn't change while the two move together. On a
    // body of its own it is zero.
    n.builtRelPos = rotate(self.pos - body.pos, -body.rot);
    n.builtRelRot = angleDelta(self.rot, body.rot);

    FixtureMaker make{c, t, n, body, {}, scratchPoints};
    make.fd.friction = c.friction_;
    make.fd.restitution = c.bounciness_;
    // Density 1 makes the fixtures' mass equal to their area. applyMass uses it only for the
    // centre and for the ratio of inertia to mass.
    make.fd.density = 1.0f;
    make.fd.isSensor = c.isTrigger_;
    make.fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    switch (c.shapeKind()) {
        case Collider::ShapeKind::Circle:
            make.circle(ls);
            break;
        case Collider::ShapeKind::Polygon:
            make.polygons();
            break;
        case Collider::ShapeKind::Chain:
        case Collider::ShapeKind::Edges:
            make.lines(c.shapeKind() == Collider::ShapeKind::Chain);
            break;
    }
    // Box2D recomputes the body's mass as fixtures with density are added, which overwrites what
    // applyMass had set.
    if (n.attached) n.attached->native_->massDirty = true;
}

}  // namespace eng

/*
 * Answers ray and point queries against the Box2D world. Each query first calls syncStructure, so
 * that moved or changed colliders are found where they are now, then takes the fixtures Box2D
 * proposes and filters them by participation, layer mask and trigger flag. What remains is handed
 * back as colliders.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

namespace {

// The return value steers Box2D: -1 skips the fixture and leaves the ray as it was, while frac
// cuts the ray at this hit. Later reports can then only be nearer, so the last hit stored is the
// nearest.
struct RayCallback : b2RayCastCallback {
    PhysicsWorld::Impl* impl;
    uint32_t mask;
    bool hitTriggers;
    RaycastHit2D hit;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float frac) override {
        Collider* c = colliderOf(f);
        if (!c || !impl->participates(*c)) return -1.0f;
        if (!LayerMask::contains(mask, clampLayer(c->gameObject().layer()))) return -1.0f;
        if (f->IsSensor() && !hitTriggers) return -1.0f;
        hit.collider = c;
        hit.point = toVec(point);
        hit.normal = toVec(normal);
        fraction = frac;
        return frac;
    }
};
}  // namespace

RaycastHit2D PhysicsWorld::rayCast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                   bool hitTriggers) {
    Vec2 d = direction.normalized();
    // Box2D aborts on a ray whose squared length is not positive: a NaN direction (from an infinite one)
    // or a length that squares to zero.
    if (!(distance > 1e-6f) || !(d.length() > 0.5f) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return {};
    // An infinite distance passes the test above; the cap gives it a finite end point.
    distance = std::min(distance, 1.0e5f);
    impl_->syncStructure();
    RayCallback cb;
    cb.impl = impl_.get();
    cb.mask = layerMask;
    cb.hitTriggers = hitTriggers;
    impl_->world.RayCast(&cb, toB2(origin), toB2(origin + d * distance));
    // d has unit length, so the fraction scales straight to metres: 0.25 of a 20 m ray is 5 m.
    if (cb.hit.collider) cb.hit.distance = cb.fraction * distance;
    return cb.hit;
}

int PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider*>& out, uint32_t layerMask,
                                  bool hitTriggers) {
    out.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
    impl_->syncStructure();
    const b2BroadPhase& bp = impl_->world.GetContactManager().m_broadPhase;
    const b2Vec2 p = toB2(point);
    auto visit = [&](b2Fixture* f, int) {
        Collider* c = colliderOf(f);
        if (!c || !impl_->participates(*c)) return true;
        if (!LayerMask::contains(layerMask, clampLayer(c->gameObject().layer()))) return true;
        if (f->IsSensor() && !hitTriggers) return true;
        // The tree compares boxes only, so the exact shape test decides. A collider with several
        // fixtures can match more than once but is listed once.
        if (f->TestPoint(p) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return true;
    };
    ProxyQuery<decltype(visit)> q{&bp, &visit};
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    bp.Query(&q, box);
    return static_cast<int>(out.size());
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) {
    // Keeps its capacity between calls, one buffer per thread; overlapPointAll clears it before
    // doing anything else.
    thread_local std::vector<Collider*> found;
    overlapPointAll(point, found, layerMask, hitTriggers);
    return found.empty() ? nullptr : found.front();
}

}  // namespace eng

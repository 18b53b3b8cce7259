#pragma once

// Small conversions and poses shared by the physics world's files; not part of the engine's interface.
#include <box2d/box2d.h>

#include <cmath>
#include <functional>

#include "engine/core/angles.h"
#include "engine/core/transform.h"
#include "engine/core/vec2.h"
#include "engine/physics/physics_native.h"

namespace eng::physics_detail {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Difference of two angles in degrees, in (-180, 180].
inline float angleDelta(float to, float from) {
    float d = std::remainder(to - from, 360.0f);
    return d <= -180.0f ? d + 360.0f : d;
}

inline Pose poseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.rotation()};
}

inline bool samePose(Vec2 p, float r, Vec2 q, float s) {
    return std::fabs(p.x - q.x) <= 1e-5f && std::fabs(p.y - q.y) <= 1e-5f &&
           std::fabs(angleDelta(r, s)) <= 1e-4f;
}

inline Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

inline int clampLayer(int l) {
    return l < 0 ? 0 : (l > 31 ? 31 : l);
}

// The order of pairs the trigger pass keeps its lists sorted in.
inline bool pairLess(const PhysicsWorld::Impl::Pair& x, const PhysicsWorld::Impl::Pair& y) {
    std::less<Collider*> lt;
    if (x.a != y.a) return lt(x.a, y.a);
    return lt(x.b, y.b);
}

// Broad-phase query that knows which child of a chain it touches.
template <class F>
struct ProxyQuery {
    const b2BroadPhase* broadPhase;
    F* fn;
    bool QueryCallback(int32 proxyId) {
        auto* p = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        return (*fn)(p->fixture, p->childIndex);
    }
};

}  // namespace eng::physics_detail

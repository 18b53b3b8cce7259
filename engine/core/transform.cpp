/*
 * Converts between local and world values by walking the parent chain on each call; no world value
 * is stored. The world setters therefore undo the parent's part, write local values and raise the
 * shared change count. setParent keeps parent_ and the parent's children_ in step, then tells the
 * owning object, whose active state may have changed.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
// Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 w = parent_->transformPoint(localPosition_.xy());
    // z only adds up along the chain; rotation and scale leave it alone.
    return {w.x, w.y, parent_->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
    ++changes_;
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 l = parent_->inverseTransformPoint(world.xy());
    localPosition_ = {l.x, l.y, world.z - parent_->position().z};
}

float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

void Transform::setRotation(float worldDegrees) {
    ++changes_;
    localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

Vec2 Transform::transformPoint(Vec2 local) const {
    // Scale, then turn, then shift: with scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = rotate(p, localRotation_) + localPosition_.xy();
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    // Undoes the ancestors from the root down, then this transform's own steps in reverse. An axis
    // with scale 0 cannot be undone and yields 0.
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotate(p - localPosition_.xy(), -localRotation_);
    return {localScale_.x != 0.0f ? p.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? p.y / localScale_.y : 0.0f};
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (Transform* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // A cycle would make the loops up the parent chain endless.
    if (parent && (parent == this || parent->isChildOf(*this))) return false;
    // The world values and the active state must be read while the old parent still applies.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    ++changes_;
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // A world scale of 4 under a new parent of 2 becomes 2 locally.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    owner_.hierarchyChanged(wasActive);
    return true;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The first name is matched against direct children only, and each further name goes one level
// down. Among namesakes, a branch that lacks the rest of the path gives way to the next.
Transform* Transform::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace eng

/*
 * Holds a collider's settings and registers it with the physics world, leaving the Box2D work to
 * that world. Friction and bounciness go straight to the fixtures that exist, while a change of
 * trigger flag, offset or geometry just raises dirty flags that the world's next sync acts on.
 * Activation and deactivation drive the registration, and native_->world tells whether the
 * collider is registered at the moment. The world box is worked out from the geometry and the
 * transform alone.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_native.h"

namespace eng {

Collider::Collider() : native_(std::make_unique<ColliderNative>()) {}

Collider::~Collider() {
    if (native_->world) native_->world->impl_->removeCollider(*this, true);
}

void Collider::setTrigger(bool on) {
    isTrigger_ = on;
    if (native_->world) native_->world->impl_->structureDirty = true;
}

void Collider::setFriction(float f) {
    friction_ = f;
    for (b2Fixture* fx : native_->fixtures) fx->SetFriction(f);
}

void Collider::setBounciness(float b) {
    bounciness_ = b;
    for (b2Fixture* fx : native_->fixtures) fx->SetRestitution(b);
}

void Collider::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}

void Collider::shapeChanged() {
    native_->dirty = true;
    if (native_->world) native_->world->impl_->structureDirty = true;
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!isActiveAndEnabled()) return b;
    const Transform& t = transform();
    if (shapeKind() == ShapeKind::Circle) {
        if (pieceCount() < 1 || piece(0).empty()) return b;
        Vec3 s = t.lossyScale();
        // Box2D has no ellipses, so uneven scale takes the larger factor, as buildFixtures does:
        // radius 0.5 at scale (2, -3) gives 1.5.
        float r = localRadius() * std::max(std::fabs(s.x), std::fabs(s.y));
        Vec2 c = t.transformPoint(piece(0)[0] + offset_);
        b.encapsulate(c - Vec2{r, r});
        b.encapsulate(c + Vec2{r, r});
        return b;
    }
    for (int i = 0; i < pieceCount(); ++i) {
        for (Vec2 p : piece(i)) b.encapsulate(t.transformPoint(p + offset_));
    }
    return b;
}

Rigidbody2D* Collider::attachedRigidbody() const {
    return native_->attached;
}

void Collider::onActivation(bool active) {
    if (active) {
        if (native_->world) return;
        if (PhysicsWorld* w = PhysicsWorld::find()) {
            native_->world = w;
            w->impl_->addCollider(*this);
        }
    } else if (native_->world) {
        // An object being destroyed leaves silently; a mere disable queues the exits its trigger
        // pairs owe.
        native_->world->impl_->removeCollider(*this, gameObject().destroyed());
    }
}

void Collider::onDetach() {
    if (native_->world) native_->world->impl_->removeCollider(*this, true);
    // Exits owed from an earlier disable must not reach anyone once this collider is gone.
    if (PhysicsWorld* w = PhysicsWorld::find()) w->impl_->dropEventsOf(*this);
}

}  // namespace eng

/*
 * Owns the Box2D world and the lists of registered colliders, bodies and joints, and implements
 * the public PhysicsWorld calls on top of them. Registration mostly just records a component and
 * raises dirty flags; syncStructure later builds the Box2D side. Removal acts on Box2D at once,
 * and the destruction callbacks clear pointers to whatever Box2D frees along with a body.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

PhysicsWorld::Impl::Impl(const Settings& s) : settings(s), world(toB2(s.gravity)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body definition is static, so joints can be anchored to this body; bodyCount
    // leaves it out.
    ground = world.CreateBody(&def);
    // One row per layer and one bit per other layer; all bits set means everything collides.
    std::fill(std::begin(matrix), std::end(matrix), 0xffffffffu);
    triggerPairs.reserve(64);
    scratchPairs.reserve(64);
    contacts.reserve(64);
    events.reserve(64);
    delivering.reserve(64);
    targets.reserve(16);
    scratchPoints.reserve(256);
}

PhysicsWorld::Impl::~Impl() {
    // Components that outlive the world (not the engine's order, but possible in tools) forget it.
    for (Collider* c : colliders) *c->native_ = ColliderNative{};
    for (Rigidbody2D* rb : bodies) *rb->native_ = BodyNative{};
    for (WheelJoint2D* j : joints) *j->native_ = JointNative{};
    // Members are destroyed in reverse order, so the lists go before the world; detaching the
    // listeners keeps late callbacks away from them.
    world.SetDestructionListener(nullptr);
    world.SetContactListener(nullptr);
}

// Orders the two pointers so that (a, b) and (b, a) give the same Pair and compare equal.
// std::less is defined even for unrelated pointers, where a plain < is not.
PhysicsWorld::Impl::Pair PhysicsWorld::Impl::makePair(Collider* a, Collider* b) {
    return std::less<Collider*>()(a, b) ? Pair{a, b} : Pair{b, a};
}

// --- registration ----------------------------------------------------------------------------------------

void PhysicsWorld::Impl::addCollider(Collider& c) {
    colliders.push_back(&c);
    c.native_->dirty = true;
    structureDirty = true;
}

void PhysicsWorld::Impl::removeCollider(Collider& c, bool silent) {
    structureDirty = true;
    std::erase(colliders, &c);
    destroyFixtures(c);
    c.native_->attached = nullptr;
    c.native_->world = nullptr;
    std::erase_if(triggerPairs, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        // The exit is only queued here; no script runs during the removal.
        if (!silent) events.push_back({EventKind::TriggerExit, p.a, p.b});
        return true;
    });
    // Runs last, so events queued earlier in this removal go too and none is left naming a
    // collider about to be destroyed.
    if (silent) dropEventsOf(c);
}

void PhysicsWorld::Impl::addBody(Rigidbody2D& rb) {
    structureDirty = true;
    bodies.push_back(&rb);
    createBody(rb);
}

void PhysicsWorld::Impl::removeBody(Rigidbody2D& rb, bool forget) {
    structureDirty = true;
    std::erase(bodies, &rb);
    BodyNative& bn = *rb.native_;
    if (bn.body) {
        // Saves the motion in the component, since the Box2D body that held it is about to go.
        // Box2D works in radians, the component in degrees.
        rb.velocity_ = toVec(bn.body->GetLinearVelocity());
        rb.angularVelocity_ = bn.body->GetAngularVelocity() * kRadToDeg;
        // Fixtures are taken off while their body still exists. With attached cleared and
        // attachmentDirty set, the next sync looks for a new body for these colliders.
        for (Collider* c : colliders) {
            if (c->native_->attached != &rb) continue;
            destroyFixtures(*c);
            c->native_->attached = nullptr;
        }
        world.DestroyBody(bn.body);  // its joints say goodbye
        bn.body = nullptr;
    }
    bn.world = nullptr;
    attachmentDirty = true;
    if (forget) WheelJoint2D::forgetBody(rb);
}

void PhysicsWorld::Impl::addJoint(WheelJoint2D& j) {
    structureDirty = true;
    joints.push_back(&j);
}

void PhysicsWorld::Impl::removeJoint(WheelJoint2D& j) {
    structureDirty = true;
    std::erase(joints, &j);
    // Box2D calls SayGoodbye only for joints it destroys along with a body, not for this direct
    // call, so the pointer is cleared by hand.
    if (j.native_->joint) world.DestroyJoint(j.native_->joint);
    j.native_->joint = nullptr;
    j.native_->world = nullptr;
}

// Called when destroying a body takes the joint with it. The null pointer makes the next
// syncStructure call createJoint for this component again.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer);
    if (j) j->native_->joint = nullptr;
    structureDirty = true;
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
    Collider* c = colliderOf(fixture);
    if (!c) return;
    // Box2D frees the fixture after this call, so its pointer must leave the list now.
    std::erase(c->native_->fixtures, fixture);
    c->native_->dirty = true;
    attachmentDirty = true;
    structureDirty = true;
}

// --- PhysicsWorld ----------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings{}) {}
PhysicsWorld::PhysicsWorld(Settings settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::find() {
    return Engine::exists() ? Engine::current().system<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    return toVec(impl_->world.GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    impl_->settings.gravity = g;
    impl_->world.SetGravity(toB2(g));
}

// Writes both rows to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of
// row 5. Layers outside 0..31 are ignored, and existing contacts are refiltered at the next sync.
void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        impl_->matrix[a] |= 1u << b;
        impl_->matrix[b] |= 1u << a;
    } else {
        impl_->matrix[a] &= ~(1u << b);
        impl_->matrix[b] &= ~(1u << a);
    }
    impl_->filterDirty = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return (impl_->matrix[clampLayer(a)] & (1u << clampLayer(b))) != 0;
}

int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount() - 1;
}

long PhysicsWorld::shapeBuilds() const {
    return impl_->shapeBuilds;
}

long PhysicsWorld::fullSyncs() const {
    return impl_->fullSyncs;
}

void PhysicsWorld::fixedStep(float dt) {
    impl_->step(dt);
}

void PhysicsWorld::sceneUnloaded() {
    // Everything of the old scene has left through its components; nothing it owed is delivered.
    impl_->events.clear();
}

}  // namespace eng

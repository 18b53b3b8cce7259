/*
 * Keeps Box2D and the transforms in agreement around each physics step. syncStructure creates or
 * rebuilds what changed, syncForStep moves bodies to transforms that something else moved, and
 * step runs Box2D, writes the poses back and then delivers the events. The pose stored in
 * BodyNative::written tells outside moves from the body's own, and the change counters let an
 * unchanged world skip the walk over all colliders.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

namespace {

// A kinematic body whose transform jumped further than this in one step is teleported, not driven.
constexpr float kMaxDriveDistance = 2.0f;

}  // namespace

// Box2D keeps its earlier filter decision for existing contacts, so a changed layer matrix reaches
// them only once their fixtures are refiltered.
void PhysicsWorld::Impl::refilterAll() {
    for (Collider* c : colliders) {
        for (b2Fixture* f : c->native_->fixtures) f->Refilter();
    }
    filterDirty = false;
}

// Brings one collider's fixtures up to date: rebuilt when its shape, scale, attachment or place on its
// body changed, refiltered when its layer or trigger flag did, its own static body moved with it.
void PhysicsWorld::Impl::syncCollider(Collider& c) {
    ColliderNative& n = *c.native_;
    if (attachmentDirty || n.dirty) {
        Rigidbody2D* want = findAttachment(c);
        if (want != n.attached) {
            // The old fixtures hang on the old body, so they go before the attachment is switched.
            destroyFixtures(c);
            n.attached = want;
        }
    }
    const Transform& t = c.transform();
    if (!n.dirty) {
        Vec3 ls = t.lossyScale();
        if (std::fabs(ls.x - n.builtScale.x) > 1e-5f || std::fabs(ls.y - n.builtScale.y) > 1e-5f)
            n.dirty = true;
        // For a collider on another object than its body, only the pose relative to the body
        // matters; moving both together rebuilds nothing. With the body at (2,0) turned 90 degrees
        // and the collider at (2,1), the offset (0,1) turned back by 90 gives (1,0) in the body's
        // frame.
        if (n.attached && &n.attached->gameObject() != &c.gameObject()) {
            Pose self = poseOf(t), body = poseOf(n.attached->transform());
            Vec2 rel = rotate(self.pos - body.pos, -body.rot);
            if (!samePose(rel, angleDelta(self.rot, body.rot), n.builtRelPos, n.builtRelRot)) n.dirty = true;
        }
    }
    if (n.dirty) {
        destroyFixtures(c);
        buildFixtures(c);
        return;
    }
    int layer = clampLayer(c.gameObject().layer());
    bool refilter = false;
    if (layer != n.layer) {
        n.layer = layer;
        refilter = true;
    }
    if (n.sensor != c.isTrigger_) {
        n.sensor = c.isTrigger_;
        for (b2Fixture* f : n.fixtures) f->SetSensor(n.sensor);
        refilter = true;
    }
    if (refilter) {
        for (b2Fixture* f : n.fixtures) f->Refilter();
    }
    // A collider without a Rigidbody2D follows its transform by moving its own static body, which
    // keeps the fixtures.
    if (n.ownBody) {
        Pose p = poseOf(t);
        if (!samePose(p.pos, p.rot, n.ownPos, n.ownRot)) {
            n.ownBody->SetTransform(toB2(p.pos), p.rot * kDegToRad);
            n.ownPos = p.pos;
            n.ownRot = p.rot;
        }
    }
}

void PhysicsWorld::Impl::syncStructure() {
    if (world.IsLocked()) return;
    // Comes before the early return because setLayerCollision raises only filterDirty, which the
    // test below does not look at.
    if (filterDirty) refilterAll();
    // Both counters are read before the work and stored after it, so a transform or layer changed
    // during the sync still counts as new next time.
    const unsigned long long transforms = Transform::changeCount();
    const unsigned long long layers = GameObject::layerChangeCount();
    if (!structureDirty && !attachmentDirty && transforms == syncedTransforms && layers == syncedLayers)
        return;
    ++fullSyncs;
    // The order matters: colliders need bodies to hang their fixtures on, mass is spread over
    // those fixtures, and joints connect finished bodies.
    for (Rigidbody2D* rb : bodies) {
        if (!rb->native_->body) createBody(*rb);
    }
    for (Collider* c : colliders) syncCollider(*c);
    attachmentDirty = false;
    for (Rigidbody2D* rb : bodies) {
        if (rb->native_->massDirty) applyMass(*rb);
    }
    for (WheelJoint2D* j : joints) {
        if (!j->native_->joint) createJoint(*j);
    }
    structureDirty = false;
    syncedTransforms = transforms;
    syncedLayers = layers;
}

void PhysicsWorld::Impl::syncForStep(float dt) {
    syncStructure();
    for (Rigidbody2D* rb : bodies) {
        BodyNative& bn = *rb->native_;
        b2Body* b = bn.body;
        if (!b) continue;
        Pose p = poseOf(rb->transform());
        if (!samePose(p.pos, p.rot, bn.written, bn.writtenRot)) {
            b2Vec2 delta = toB2(p.pos) - b->GetPosition();
            // Driving sets the velocity that covers the distance in one step: 0.1 m at dt 0.02
            // gives 5 m/s. The velocity the body had is saved here and restored by step. Other
            // bodies, long jumps and a zero dt take the teleport below.
            if (b->GetType() == b2_kinematicBody && delta.Length() <= kMaxDriveDistance && dt > 0.0f) {
                bn.driven = true;
                bn.userVel = b->GetLinearVelocity();
                bn.userAngVel = b->GetAngularVelocity();
                b->SetLinearVelocity((1.0f / dt) * delta);
                b->SetAngularVelocity(angleDelta(p.rot, b->GetAngle() * kRadToDeg) * kDegToRad / dt);
            } else {
                b->SetTransform(toB2(p.pos), p.rot * kDegToRad);
                b->SetAwake(true);
            }
            // Recorded even for a driven body that has yet to arrive, so the same move is not
            // applied again next step.
            bn.written = p.pos;
            bn.writtenRot = p.rot;
        }
        // Taken after any teleport, so a frozen axis still accepts a move made through the
        // transform and is held at the new place.
        bn.prePos = b->GetPosition();
        const bool fx = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        // A driven body keeps its velocity on frozen axes, as it has to reach its transform.
        if ((fx || fy) && !bn.driven) {
            b2Vec2 v = b->GetLinearVelocity();
            b->SetLinearVelocity({fx ? 0.0f : v.x, fy ? 0.0f : v.y});
        }
    }
}

void PhysicsWorld::Impl::step(float dt) {
    syncForStep(dt);
    const unsigned long long beforeWriteBack = Transform::changeCount();
    world.Step(dt, settings.velocityIterations, settings.positionIterations);
    for (Rigidbody2D* rb : bodies) {
        BodyNative& bn = *rb->native_;
        b2Body* b = bn.body;
        if (!b || b->GetType() == b2_staticBody) continue;
        if (bn.driven) {
            // The transform is already where the body was driven to; give back the script's own velocity.
            b->SetLinearVelocity(bn.userVel);
            b->SetAngularVelocity(bn.userAngVel);
            bn.driven = false;
            continue;
        }
        const bool fx = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        // Contacts can still push a body along a frozen axis during the step, so that coordinate
        // is put back: an x of 3 pushed to 3.02 returns to 3 with no x velocity, while a free y
        // keeps its result.
        if (fx || fy) {
            b2Vec2 pos = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) pos.x = bn.prePos.x, v.x = 0.0f;
            if (fy) pos.y = bn.prePos.y, v.y = 0.0f;
            if (pos != b->GetPosition()) b->SetTransform(pos, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        // A sleeping body leaves its transform alone, which also keeps the change counter still.
        if (!b->IsAwake()) continue;
        Transform& t = rb->transform();
        b2Vec2 pos = b->GetPosition();
        t.setPosition({pos.x, pos.y, t.position().z});
        t.setRotation(b->GetAngle() * kRadToDeg);
        // The pose is read back from the transform rather than copied from Box2D, so rounding in
        // the conversion is not mistaken for an outside move next step.
        Pose w = poseOf(t);
        bn.written = w.pos;
        bn.writtenRot = w.rot;
    }
    // Bodies writing their own poses back leave Box2D matching the transforms: the next query need not
    // look at every collider again.
    if (syncedTransforms == beforeWriteBack) syncedTransforms = Transform::changeCount();
    triggerPass();
    // Comes last, when Box2D is unlocked and the loop over bodies is done, because the receivers
    // may add or remove components.
    deliverEvents();
}

}  // namespace eng

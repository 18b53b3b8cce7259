/*
 * Steps a Box2D world and keeps it matched to the game's transforms. A fixed step first syncs: it
 * creates bodies, rebuilds changed fixtures, applies masses and creates joints, then hands over
 * poses that something else moved. Box2D runs, moving bodies write their poses back, trigger
 * overlaps are compared with those of the previous step, and the queued events go out to
 * Behaviours. Contact callbacks run while the Box2D world is locked, so they just record into
 * lists read later. Ray casts and point queries run the same structural sync first, so they see
 * colliders that changed since the last step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "engine/core/angles.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_native.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace eng {

namespace {

// A kinematic body whose transform jumped further than this in one step is teleported, not driven.
constexpr float kMaxDriveDistance = 2.0f;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1). Callers pass the
// negated body rotation to bring a world offset into the body's frame.
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Difference of two angles in degrees, in (-180, 180].
float angleDelta(float to, float from) {
    // remainder gives a value in [-180, 180], so turning from 10 to 350 comes out as -20, not 340.
    // The next line folds -180 onto 180 to keep one value for a half turn.
    float d = std::remainder(to - from, 360.0f);
    return d <= -180.0f ? d + 360.0f : d;
}

struct Pose {
    Vec2 pos;
    float rot;
};

Pose poseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.rotation()};
}

// The tolerances absorb float rounding, so a pose that went through a Transform and back does not
// count as moved. Angles are compared by their shortest difference, which makes 0 and 360 the
// same.
bool samePose(Vec2 p, float r, Vec2 q, float s) {
    return std::fabs(p.x - q.x) <= 1e-5f && std::fabs(p.y - q.y) <= 1e-5f &&
           std::fabs(angleDelta(r, s)) <= 1e-4f;
}

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// Keeps the layer usable as an index into the 32-entry matrix and as a shift count for a 32-bit
// mask.
int clampLayer(int l) {
    return l < 0 ? 0 : (l > 31 ? 31 : l);
}

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three are
// in line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Box2D asserts (and aborts) on polygons whose hull is degenerate: fewer than 3 distinct points, collinear
// points, or next to no area. This keeps only the strictly convex hull and refuses what Box2D would.
bool makeSafePolygon(const b2Vec2* in, int n, b2PolygonShape& out) {
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    b2Vec2 pts[b2_maxPolygonVertices];
    int m = 0;
    const float weld = b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(in[i].x) || !std::isfinite(in[i].y)) return false;
        bool unique = true;
        // A point closer than b2_linearSlop to one already kept is dropped, so four corners with
        // two of them coinciding go on as a triangle.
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
    int k = 0;
    for (int i = 0; i < m; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The upper chain starts on top of the lower one. lo stops the popping at the lower chain's
    // last point, which belongs to both; with k = 2 after the first pass, lo is 3 and the first
    // two entries stay.
    for (int i = m - 2, lo = k + 1; i >= 0; --i) {
        while (k >= lo && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The second pass ends on the starting point again, so the last entry is a repeat: a square
    // leaves k = 5 and h = 4.
    int h = k - 1;
    // Nearly collinear corners: Box2D might drop them with its own rounding; drop them first.
    bool changed = true;
    while (changed && h >= 3) {
        changed = false;
        for (int i = 0; i < h; ++i) {
            b2Vec2 a = hull[(i + h - 1) % h], b = hull[i], c = hull[(i + 1) % h];
            float lab = (b - a).Length(), lbc = (c - b).Length();
            // The cross product is both edge lengths times the sine of the turn, so the test drops
            // corners that turn by less than about 0.006 degrees, whatever the size of the
            // polygon. Removing a corner gives its neighbours new edges, hence the restart from
            // the first corner.
            if (cross(a, b, c) <= 1e-4f * lab * lbc) {
                for (int j = i; j + 1 < h; ++j) hull[j] = hull[j + 1];
                --h;
                changed = true;
                break;
            }
        }
    }
    if (h < 3) return false;
    float area = 0.0f;
    // Sums a fan of triangles around hull[0]. The hull runs counter-clockwise, so the terms are
    // positive and add up to its area.
    for (int i = 1; i + 1 < h; ++i) area += 0.5f * cross(hull[0], hull[i], hull[i + 1]);
    if (area <= 1e-6f) return false;
    out.Set(hull, h);
    return true;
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

}  // namespace

// ---------------------------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(const Settings& s) : settings(s), world(toB2(s.gravity)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body definition is static and sits at the origin. This body carries no fixtures,
    // and bodyCount() leaves it out.
    ground = world.CreateBody(&def);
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
    // The b2World member is destroyed after this destructor's body and after the vectors declared
    // below it, so it must hold no way to call back into them.
    world.SetDestructionListener(nullptr);
    world.SetContactListener(nullptr);
}

// Orders the two by address so that (a, b) and (b, a) become the same Pair and a contact is
// matched whichever side Box2D names first. std::less gives a total order even for pointers to
// unrelated objects, which a plain < does not promise.
PhysicsWorld::Impl::Pair PhysicsWorld::Impl::makePair(Collider* a, Collider* b) {
    return std::less<Collider*>()(a, b) ? Pair{a, b} : Pair{b, a};
}

namespace {
bool pairLess(const PhysicsWorld::Impl::Pair& x, const PhysicsWorld::Impl::Pair& y) {
    std::less<Collider*> lt;
    if (x.a != y.a) return lt(x.a, y.a);
    return lt(x.b, y.b);
}
}  // namespace

// --- registration ----------------------------------------------------------------------------------------

void PhysicsWorld::Impl::addCollider(Collider& c) {
    // Fixtures are not built here but in the next syncStructure, once the collider's attachment
    // can be looked up.
    colliders.push_back(&c);
    c.native_->dirty = true;
    structureDirty = true;
}

void PhysicsWorld::Impl::removeCollider(Collider& c, bool silent) {
    structureDirty = true;
    std::erase(colliders, &c);
    // Destroying a fixture makes Box2D end its touching contacts, so EndContact counts them down
    // now, while the collider is still there to be named. The attachment is cleared afterwards
    // because destroyFixtures needs it to mark the body's mass for recomputing.
    destroyFixtures(c);
    c.native_->attached = nullptr;
    c.native_->world = nullptr;
    // Exits come from the trigger pairs of the last pass, so a collider that overlapped nothing
    // then owes none. The pairs are taken out here, which keeps the next triggerPass from
    // reporting the same exits again.
    std::erase_if(triggerPairs, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        if (!silent) events.push_back({EventKind::TriggerExit, p.a, p.b});
        return true;
    });
    if (silent) dropEventsOf(c);
}

void PhysicsWorld::Impl::addBody(Rigidbody2D& rb) {
    structureDirty = true;
    bodies.push_back(&rb);
    // The Box2D body is made at once, unlike fixtures, and createBody flags the attachments so the
    // colliders around it move onto it at the next sync.
    createBody(rb);
}

void PhysicsWorld::Impl::removeBody(Rigidbody2D& rb, bool forget) {
    structureDirty = true;
    std::erase(bodies, &rb);
    BodyNative& bn = *rb.native_;
    if (bn.body) {
        // The velocities are saved in the component because createBody starts a new body from
        // them: a body disabled in flight goes on at the same speed when enabled again.
        rb.velocity_ = toVec(bn.body->GetLinearVelocity());
        rb.angularVelocity_ = bn.body->GetAngularVelocity() * kRadToDeg;
        // The fixtures go before the body does, while the pointers in each collider are still
        // valid. attachmentDirty below then makes the next sync look for a body further up the
        // hierarchy, or give the collider a static one of its own.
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
    if (j.native_->joint) world.DestroyJoint(j.native_->joint);
    // Box2D does not call SayGoodbye for a joint destroyed directly, so the pointer has to be
    // cleared here.
    j.native_->joint = nullptr;
    j.native_->world = nullptr;
}

// Reached when Box2D destroys a joint along with one of its bodies. The component stays registered
// with a null joint, so later syncs try to create it again unless it is orphaned.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer);
    if (j) j->native_->joint = nullptr;
    structureDirty = true;
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
    Collider* c = colliderOf(fixture);
    if (!c) return;
    std::erase(c->native_->fixtures, fixture);
    c->native_->dirty = true;
    attachmentDirty = true;
    structureDirty = true;
}

// --- building --------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::destroyFixtures(Collider& c) {
    ColliderNative& n = *c.native_;
    if (n.body) {
        // A direct DestroyFixture does not reach SayGoodbye, so the vector is not altered while
        // this loop walks it.
        for (b2Fixture* f : n.fixtures) n.body->DestroyFixture(f);
    }
    n.fixtures.clear();
    if (n.attached && n.attached->native_->body) n.attached->native_->massDirty = true;
    if (n.ownBody) world.DestroyBody(n.ownBody);
    n.ownBody = nullptr;
    n.body = nullptr;
    n.dirty = true;
}

// Walks from the collider's own object towards the root and takes the first Rigidbody2D that has a
// Box2D body. One without a body, such as a disabled one, is passed over, so the collider may hang
// on a body higher up or become static.
Rigidbody2D* PhysicsWorld::Impl::findAttachment(Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject().getComponent<Rigidbody2D>(); rb && rb->native_->body) return rb;
    }
    return nullptr;
}

// Builds the fixtures from the current transform and records what they were built from, for
// syncStructure to compare against later. The caller must have set the attachment and run
// destroyFixtures first: this appends to the fixture list and would overwrite an existing ownBody.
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
    Pose body;
    if (n.attached) {
        n.body = n.attached->native_->body;
        body = poseOf(n.attached->transform());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(self.pos);
        def.angle = self.rot * kDegToRad;
        n.ownBody = world.CreateBody(&def);
        n.ownPos = self.pos;
        n.ownRot = self.rot;
        n.body = n.ownBody;
        body = self;
    }
    // The collider's pose in the body's frame, by which a child that moves against its body is
    // noticed. With the body at (1, 0) turned by 90 degrees and the child at (1, 2), the offset
    // (0, 2) becomes (2, 0).
    n.builtRelPos = rotate(self.pos - body.pos, -body.rot);
    n.builtRelRot = angleDelta(self.rot, body.rot);

    b2FixtureDef fd;
    fd.friction = c.friction_;
    fd.restitution = c.bounciness_;
    // The density just spreads mass by area; applyMass scales the result to the mass set on the
    // body.
    fd.density = 1.0f;
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Goes through world space so that scale and the rotations of parents are included, then into
    // the body's frame. Scale is thus baked into the vertices, and a change of scale needs a
    // rebuild.
    auto toBody = [&](Vec2 local) {
        Vec2 w = t.transformPoint(local + c.offset_);
        return toB2(rotate(w - body.pos, -body.rot));
    };
    auto add = [&](const b2Shape& s) {
        fd.shape = &s;
        n.fixtures.push_back(n.body->CreateFixture(&fd));
    };

    const int pieces = c.pieceCount();
    switch (c.shapeKind()) {
        case Collider::ShapeKind::Circle: {
            if (pieces < 1 || c.piece(0).empty()) break;
            float r = c.localRadius() * std::max(std::fabs(ls.x), std::fabs(ls.y));
            // Written as a negated >= so that a NaN radius is refused along with one that is too
            // small.
            if (!(r >= b2_linearSlop) || !std::isfinite(r)) break;
            b2CircleShape s;
            s.m_p = toBody(c.piece(0)[0]);
            s.m_radius = r;
            add(s);
            break;
        }
        case Collider::ShapeKind::Polygon: {
            for (int i = 0; i < pieces; ++i) {
                std::span<const Vec2> p = c.piece(i);
                // A piece with an unusable number of points is skipped by itself; the remaining
                // pieces still get their fixtures.
                if (p.size() < 3 || p.size() > b2_maxPolygonVertices) continue;
                b2Vec2 v[b2_maxPolygonVertices];
                for (size_t k = 0; k < p.size(); ++k) v[k] = toBody(p[k]);
                b2PolygonShape s;
                if (makeSafePolygon(v, static_cast<int>(p.size()), s)) add(s);
            }
            break;
        }
        case Collider::ShapeKind::Chain:
        case Collider::ShapeKind::Edges: {
            if (pieces < 1) break;
            std::span<const Vec2> p = c.piece(0);
            if (p.size() < 2) break;
            // Box2D's chains are solid to the right of each segment: right to left for a ground surface.
            float firstX = t.transformPoint(p.front() + c.offset_).x;
            float lastX = t.transformPoint(p.back() + c.offset_).x;
            // For ground given as (0, 0), (5, 0), firstX is less than lastX, so the points are fed
            // in as (5, 0), (0, 0). The comparison uses world positions, so an object mirrored by
            // negative scale still gets its solid side on top. With equal x the given order
            // stands.
            bool reverse = c.solidOnTop() ? firstX < lastX : firstX > lastX;
            scratchPoints.clear();
            // Box2D asserts on chain points no further apart than b2_linearSlop. Welding at 1.5
            // times that distance leaves a margin for rounding. Each point is measured against the
            // last one kept, so a run of tiny steps collapses until it has gone far enough.
            const float weld = 1.5f * b2_linearSlop * 1.5f * b2_linearSlop;
            for (size_t k = 0; k < p.size(); ++k) {
                b2Vec2 v = toBody(p[reverse ? p.size() - 1 - k : k]);
                if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
                if (!scratchPoints.empty() && b2DistanceSquared(v, scratchPoints.back()) < weld) continue;
                scratchPoints.push_back(v);
            }
            const int m = static_cast<int>(scratchPoints.size());
            if (m < 2) break;
            if (c.shapeKind() == Collider::ShapeKind::Chain) {
                const b2Vec2* v = scratchPoints.data();
                b2ChainShape s;
                // The last two arguments are ghost points that tell Box2D how the surface goes on
                // beyond its ends. Extending the end segments straight makes the ends behave like
                // flat joints: (5, 0), (0, 0) gets ghosts at (10, 0) and (-5, 0).
                s.CreateChain(v, m, v[0] + (v[0] - v[1]), v[m - 1] + (v[m - 1] - v[m - 2]));
                add(s);
            } else {
                for (int k = 0; k + 1 < m; ++k) {
                    b2EdgeShape s;
                    s.SetTwoSided(scratchPoints[k], scratchPoints[k + 1]);
                    add(s);
                }
            }
            break;
        }
    }
    // CreateFixture recomputes the body's mass from density, which overwrites the configured one,
    // so applyMass has to run again.
    if (n.attached) n.attached->native_->massDirty = true;
}

void PhysicsWorld::Impl::createBody(Rigidbody2D& rb) {
    BodyNative& bn = *rb.native_;
    Pose p = poseOf(rb.transform());
    b2BodyDef def;
    def.type = rb.type_ == BodyType::Dynamic
                   ? b2_dynamicBody
                   : (rb.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
    def.position = toB2(p.pos);
    def.angle = p.rot * kDegToRad;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.freezeRotation() ? 0.0f : rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    bn.body = world.CreateBody(&def);
    // Recording the starting pose keeps the next syncForStep from taking the placement for a move
    // made by a script.
    bn.written = p.pos;
    bn.writtenRot = p.rot;
    bn.massDirty = true;
    attachmentDirty = true;
}

// Gives a dynamic body its configured mass while keeping the way its shapes spread that mass.
// ResetMassData first derives mass, centre and inertia from the fixtures at density 1; those are
// then rescaled and set. Static and kinematic bodies have no mass to set.
void PhysicsWorld::Impl::applyMass(Rigidbody2D& rb) {
    BodyNative& bn = *rb.native_;
    bn.massDirty = false;
    b2Body* b = bn.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // A mass of zero or less, or NaN, becomes 0.0001, because Box2D would replace a non-positive
    // mass with 1.
    const float m = rb.mass_ > 1e-4f ? rb.mass_ : 1e-4f;
    const b2Vec2 centre = rb.customCentre_ ? toB2(rb.centre_) : md.center;
    float inertia;
    if (md.I > 0.0f && md.mass > 0.0f) {
        // Box2D gives inertia about the body's origin, so the centre's share is taken off before
        // scaling and added back below for the centre in use. A unit square centred at (1, 0) has
        // mass 1 and inertia 1.167; less 1 that is 0.167, at mass 2 it is 0.333, and with 2 added
        // back 2.333.
        inertia = (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass);
    } else {
        // No area to spread the mass over (no colliders, or only edges): a small solid disc.
        inertia = 0.05f * m;
    }
    md.mass = m;
    md.center = centre;
    md.I = inertia > 1e-9f ? inertia + m * b2Dot(centre, centre) : 0.0f;
    b->SetMassData(&md);
}

// Returns without a joint while a body it needs is missing; the joint stays null and a later full
// sync tries again.
void PhysicsWorld::Impl::createJoint(WheelJoint2D& j) {
    JointNative& jn = *j.native_;
    Rigidbody2D* a = j.gameObject().getComponent<Rigidbody2D>();
    if (!a || !a->native_->body || jn.orphaned) return;
    b2Body* ba = a->native_->body;
    b2Body* bb = ground;
    if (j.connected_) {
        if (!j.connected_->native_->body) return;
        bb = j.connected_->native_->body;
    }
    // Box2D asserts that a joint links two different bodies.
    if (ba == bb) return;
    Vec2 worldAnchor = j.transform().transformPoint(j.anchor_);
    Vec2 worldConnected = worldAnchor;
    if (!j.autoAnchor_ && j.connected_)
        worldConnected = j.connected_->transform().transformPoint(j.connectedAnchor_);
    b2WheelJointDef def;
    def.bodyA = ba;
    def.bodyB = bb;
    def.localAnchorA = ba->GetLocalPoint(toB2(worldAnchor));
    def.localAnchorB = bb->GetLocalPoint(toB2(worldConnected));
    float ang = j.suspension_.angle * kDegToRad;
    // The suspension angle is taken in world space at the moment of creation, 90 being straight
    // up, and from then on the axis turns with body A.
    def.localAxisA = ba->GetLocalVector(b2Vec2(std::cos(ang), std::sin(ang)));
    def.enableMotor = j.useMotor_;
    def.motorSpeed = j.motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = j.motor_.maxMotorTorque;
    // Turns frequency and damping ratio into a spring for the masses the two bodies have now,
    // which is why syncStructure applies masses before it creates joints.
    b2LinearStiffness(def.stiffness, def.damping, j.suspension_.frequency, j.suspension_.dampingRatio, ba,
                      bb);
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    jn.joint = static_cast<b2WheelJoint*>(world.CreateJoint(&def));
}

void PhysicsWorld::Impl::refilterAll() {
    for (Collider* c : colliders) {
        // Refilter makes Box2D ask ShouldCollide again about contacts that already exist; without
        // it a matrix change would reach new pairs alone.
        for (b2Fixture* f : c->native_->fixtures) f->Refilter();
    }
    filterDirty = false;
}

// The order of the loops matters: bodies must exist before colliders look for one to hang on,
// fixtures before masses are derived from them, and masses before joint springs are computed.
void PhysicsWorld::Impl::syncStructure() {
    // Box2D forbids creating or destroying bodies and fixtures during its step. The flags stay
    // raised, so the work is done at the next call.
    if (world.IsLocked()) return;
    if (filterDirty) refilterAll();
    const unsigned long long transforms = Transform::changeCount();
    const unsigned long long layers = GameObject::layerChangeCount();
    // Both counters are read before the work and stored at the end, so a change made in between
    // shows up as a difference next time.
    if (!structureDirty && !attachmentDirty && transforms == syncedTransforms && layers == syncedLayers)
        return;
    ++fullSyncs;
    for (Rigidbody2D* rb : bodies) {
        if (!rb->native_->body) createBody(*rb);
    }
    for (Collider* c : colliders) {
        ColliderNative& n = *c->native_;
        if (attachmentDirty || n.dirty) {
            // The walk up the parents is made just for colliders whose attachment may have
            // changed. When the answer differs, the old fixtures must go while n.attached still
            // names the old body, so that its mass is recomputed too.
            Rigidbody2D* want = findAttachment(*c);
            if (want != n.attached) {
                destroyFixtures(*c);
                n.attached = want;
            }
        }
        const Transform& t = c->transform();
        if (!n.dirty) {
            Vec3 ls = t.lossyScale();
            if (std::fabs(ls.x - n.builtScale.x) > 1e-5f || std::fabs(ls.y - n.builtScale.y) > 1e-5f)
                n.dirty = true;
            // A collider on the body's own object moves with it by definition. One on a child
            // object has its place in the body's frame fixed in its vertices, so a shift against
            // the body needs a rebuild, while moving both together does not.
            if (n.attached && &n.attached->gameObject() != &c->gameObject()) {
                Pose self = poseOf(t), body = poseOf(n.attached->transform());
                Vec2 rel = rotate(self.pos - body.pos, -body.rot);
                if (!samePose(rel, angleDelta(self.rot, body.rot), n.builtRelPos, n.builtRelRot))
                    n.dirty = true;
            }
        }
        if (n.dirty) {
            destroyFixtures(*c);
            buildFixtures(*c);
            // buildFixtures has just taken the current layer, trigger flag and pose, so the
            // cheaper updates below have nothing to do.
            continue;
        }
        int layer = clampLayer(c->gameObject().layer());
        bool refilter = false;
        if (layer != n.layer) {
            n.layer = layer;
            refilter = true;
        }
        if (n.sensor != c->isTrigger_) {
            n.sensor = c->isTrigger_;
            // Switching the sensor flag keeps the fixtures and their shapes; the refilter then has
            // ShouldCollide drop or allow the solid contacts.
            for (b2Fixture* f : n.fixtures) f->SetSensor(n.sensor);
            refilter = true;
        }
        if (refilter) {
            for (b2Fixture* f : n.fixtures) f->Refilter();
        }
        if (n.ownBody) {
            Pose p = poseOf(t);
            if (!samePose(p.pos, p.rot, n.ownPos, n.ownRot)) {
                // A static collider that moved takes its body along, which spares a rebuild
                // because the vertices are relative to that body.
                n.ownBody->SetTransform(toB2(p.pos), p.rot * kDegToRad);
                n.ownPos = p.pos;
                n.ownRot = p.rot;
            }
        }
    }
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
        // The body's own write-back is stored in written, so a difference here means a script, a
        // tween or a parent moved the object since.
        if (!samePose(p.pos, p.rot, bn.written, bn.writtenRot)) {
            b2Vec2 delta = toB2(p.pos) - b->GetPosition();
            if (b->GetType() == b2_kinematicBody && delta.Length() <= kMaxDriveDistance && dt > 0.0f) {
                bn.driven = true;
                bn.userVel = b->GetLinearVelocity();
                bn.userAngVel = b->GetAngularVelocity();
                // Driving by velocity lets contacts feel the motion, so a moving platform pushes
                // and carries what touches it, which a teleport would not. A move of 0.1 in a step
                // of 0.02 gives a speed of 5. The velocities saved above are put back after the
                // step.
                b->SetLinearVelocity((1.0f / dt) * delta);
                b->SetAngularVelocity(angleDelta(p.rot, b->GetAngle() * kRadToDeg) * kDegToRad / dt);
            } else {
                b->SetTransform(toB2(p.pos), p.rot * kDegToRad);
                // SetTransform does not wake a sleeping body, and step() skips sleeping ones.
                b->SetAwake(true);
            }
            bn.written = p.pos;
            bn.writtenRot = p.rot;
        }
        bn.prePos = b->GetPosition();
        const bool fx = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        // A driven body keeps its velocity even on a frozen axis, since that velocity is what
        // takes it to its transform.
        if ((fx || fy) && !bn.driven) {
            b2Vec2 v = b->GetLinearVelocity();
            b->SetLinearVelocity({fx ? 0.0f : v.x, fy ? 0.0f : v.y});
        }
    }
}

void PhysicsWorld::Impl::step(float dt) {
    syncForStep(dt);
    // Taken after the sync and before the write-back, to tell the changes made by the write-back
    // from earlier ones.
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
        if (fx || fy) {
            b2Vec2 pos = b->GetPosition(), v = b->GetLinearVelocity();
            // Contacts and joints may have pushed the body along a frozen axis during the step, so
            // the position saved before it is put back and that part of the velocity removed.
            if (fx) pos.x = bn.prePos.x, v.x = 0.0f;
            if (fy) pos.y = bn.prePos.y, v.y = 0.0f;
            if (pos != b->GetPosition()) b->SetTransform(pos, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        // A sleeping body has not moved, so its transform is left alone and a world at rest causes
        // no needless change.
        if (!b->IsAwake()) continue;
        Transform& t = rb->transform();
        b2Vec2 pos = b->GetPosition();
        // Physics knows just x and y, so the object keeps its own z.
        t.setPosition({pos.x, pos.y, t.position().z});
        t.setRotation(b->GetAngle() * kRadToDeg);
        // The pose is read back rather than taken from the body, because passing through the
        // parents' transforms may round it. Comparing against the body's exact values could look
        // like an outside move at the next step.
        Pose w = poseOf(t);
        bn.written = w.pos;
        bn.writtenRot = w.rot;
    }
    // Bodies writing their own poses back leave Box2D matching the transforms: the next query need not
    // look at every collider again.
    if (syncedTransforms == beforeWriteBack) syncedTransforms = Transform::changeCount();
    triggerPass();
    deliverEvents();
}

// --- pairs and events ------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::participates(const Collider& c) const {
    return c.native_->world && !c.gameObject().destroyed();
}

// Applies the rules for trigger pairs: different objects, different bodies and layers that may
// meet. Two static colliders both have a null attachment, and the null test keeps them from
// counting as sharing a body.
bool PhysicsWorld::Impl::pairAllowed(const Collider& a, const Collider& b) const {
    if (&a.gameObject() == &b.gameObject()) return false;
    if (a.native_->attached && a.native_->attached == b.native_->attached) return false;
    int la = clampLayer(a.gameObject().layer()), lb = clampLayer(b.gameObject().layer());
    return (matrix[la] & (1u << lb)) != 0;
}

// Finds the trigger overlaps that exist now and queues enters and exits by comparing them with
// triggerPairs. It queries the broad phase itself because Box2D makes no contacts between two
// bodies of which neither is dynamic.
void PhysicsWorld::Impl::triggerPass() {
    scratchPairs.clear();
    const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
    Collider* self = nullptr;
    b2Fixture* selfFixture = nullptr;
    int selfChild = 0;
    auto visit = [&](b2Fixture* g, int child) {
        Collider* o = colliderOf(g);
        if (!o || o == self || !participates(*o) || !pairAllowed(*self, *o)) return true;
        // The broad phase compares bounding boxes, so the shapes themselves are tested before a
        // pair counts.
        if (b2TestOverlap(selfFixture->GetShape(), selfChild, g->GetShape(), child,
                          selfFixture->GetBody()->GetTransform(), g->GetBody()->GetTransform())) {
            scratchPairs.push_back(makePair(self, o));
        }
        return true;
    };
    ProxyQuery<decltype(visit)> q{&bp, &visit};
    for (Collider* c : colliders) {
        if (!c->isTrigger_ || !participates(*c)) continue;
        self = c;
        for (b2Fixture* f : c->native_->fixtures) {
            selfFixture = f;
            for (int k = 0; k < f->GetShape()->GetChildCount(); ++k) {
                selfChild = k;
                bp.Query(&q, f->GetAABB(k));
            }
        }
    }
    std::sort(scratchPairs.begin(), scratchPairs.end(), pairLess);
    // A pair turns up more than once when both sides are triggers or when several fixtures
    // overlap. Sorting brings the copies together, and the walk below needs that order as well.
    scratchPairs.erase(std::unique(scratchPairs.begin(), scratchPairs.end()), scratchPairs.end());
    // Both lists sorted: walk them together for the pairs that began and ended.
    size_t i = 0, j = 0;
    while (i < scratchPairs.size() || j < triggerPairs.size()) {
        // With P, Q overlapping now and Q, R before, P comes first and enters, Q is in both and is
        // passed over, and R is left at the end and exits.
        if (j == triggerPairs.size() ||
            (i < scratchPairs.size() && pairLess(scratchPairs[i], triggerPairs[j]))) {
            events.push_back({EventKind::TriggerEnter, scratchPairs[i].a, scratchPairs[i].b});
            ++i;
        } else if (i == scratchPairs.size() || pairLess(triggerPairs[j], scratchPairs[i])) {
            events.push_back({EventKind::TriggerExit, triggerPairs[j].a, triggerPairs[j].b});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // The current pairs become the ones to compare with next time, and the old buffer is kept for
    // reuse.
    triggerPairs.swap(scratchPairs);
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return;
    Pair p = makePair(a, b);
    // Box2D reports contacts per fixture, and per segment of a chain, so two colliders can hold
    // several at once. Counting them gives one enter per pair: a box rolling from one ground
    // segment to the next raises the count to 2 and back to 1 without a second event.
    for (ContactCount& cc : contacts) {
        if (cc.pair == p) {
            ++cc.count;
            return;
        }
    }
    contacts.push_back({p, 1});
    events.push_back({EventKind::CollisionEnter, p.a, p.b});
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    // No sensor test here: a touching solid that turns trigger ends its contacts as a sensor, and the
    // pair it began must still be counted down.
    Pair p = makePair(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    for (size_t i = 0; i < contacts.size(); ++i) {
        if (contacts[i].pair != p) continue;
        if (--contacts[i].count <= 0) {
            // Order does not matter in this list, so the last entry fills the gap.
            contacts[i] = contacts.back();
            contacts.pop_back();
        }
        return;
    }
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Triggers are found by our own overlap pass; Box2D need not track them.
    if (fa->IsSensor() || fb->IsSensor()) return false;
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return true;
    // Uses the layer stored at the last sync; syncStructure updates it and refilters when the
    // object's layer changes.
    int la = a->native_->layer, lb = b->native_->layer;
    if (la < 0 || lb < 0) return true;
    return (matrix[la] & (1u << lb)) != 0;
}

void PhysicsWorld::Impl::dropEventsOf(Collider& c) {
    std::erase_if(events, [&](const Event& e) { return e.a == &c || e.b == &c; });
    // deliverEvents may be walking this list by index right now, so entries are blanked rather
    // than erased, and it skips the blank ones.
    for (Event& e : delivering) {
        if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
    }
}

// Tells one side of a pair about the other. The Behaviours are gathered before the first callback,
// so a callback that adds components does not disturb the walk over the component list.
void PhysicsWorld::Impl::send(Collider& self, Collider& other, EventKind kind) {
    targets.clear();
    auto collect = [&](GameObject& go) {
        if (go.destroyed() || !go.activeInHierarchy()) return;
        for (auto& comp : go.components()) {
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) targets.push_back(b);
        }
    };
    collect(self.gameObject());
    if (Rigidbody2D* rb = self.native_->attached; rb && &rb->gameObject() != &self.gameObject()) {
        collect(rb->gameObject());
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        Behaviour* b = targets[i];
        switch (kind) {
            case EventKind::TriggerEnter:
                b->onTriggerEnter(other);
                break;
            case EventKind::TriggerExit:
                b->onTriggerExit(other);
                break;
            case EventKind::CollisionEnter:
                b->onCollisionEnter(other);
                break;
        }
    }
}

void PhysicsWorld::Impl::deliverEvents() {
    // A callback that steps the world comes back here; returning keeps delivering and targets
    // intact, and the events it raised are left for the outer loop.
    if (inDelivery) return;
    inDelivery = true;
    // Callbacks may cause more events (a disabled collider owes exits); a few rounds settle them, and
    // whatever is left waits for the next step.
    for (int round = 0; round < 8 && !events.empty(); ++round) {
        // After the swap, callbacks append to events while this loop reads delivering, so new
        // events cannot move the entries being walked.
        delivering.swap(events);
        for (size_t i = 0; i < delivering.size(); ++i) {
            if (!delivering[i].a || !delivering[i].b) continue;
            Event e = delivering[i];
            send(*e.a, *e.b, e.kind);
            // The first side's callbacks may have destroyed either collider, in which case
            // dropEventsOf has blanked the entry. The copy e still holds the old pointers, so the
            // list itself is tested.
            if (delivering[i].a && delivering[i].b) send(*e.b, *e.a, e.kind);
        }
        delivering.clear();
    }
    inDelivery = false;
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

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        // The matrix is kept symmetric, so a lookup from either side agrees: for layers 3 and 5,
        // bit 5 of row 3 and bit 3 of row 5 change together.
        impl_->matrix[a] |= 1u << b;
        impl_->matrix[b] |= 1u << a;
    } else {
        impl_->matrix[a] &= ~(1u << b);
        impl_->matrix[b] &= ~(1u << a);
    }
    // Existing contacts are refiltered at the next sync, so a run of calls costs one pass over the
    // fixtures.
    impl_->filterDirty = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return (impl_->matrix[clampLayer(a)] & (1u << clampLayer(b))) != 0;
}

namespace {
struct RayCallback : b2RayCastCallback {
    PhysicsWorld::Impl* impl;
    uint32_t mask;
    bool hitTriggers;
    RaycastHit2D hit;
    float fraction = 1.0f;
    // Returning -1 tells Box2D to ignore the fixture and go on. Returning the fraction cuts the
    // ray at this hit, so what is reported later is no further away and the last hit stored is the
    // nearest.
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
    distance = std::min(distance, 1.0e5f);
    // Brings in new and rebuilt colliders and moved static ones. A Rigidbody2D moved by a script
    // is handed over in syncForStep, so until then the ray meets it at its old place.
    impl_->syncStructure();
    RayCallback cb;
    cb.impl = impl_.get();
    cb.mask = layerMask;
    cb.hitTriggers = hitTriggers;
    impl_->world.RayCast(&cb, toB2(origin), toB2(origin + d * distance));
    // The fraction is measured along the whole ray: 0.25 of a ray of length 10 is a distance of
    // 2.5.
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
        // A collider made of several pieces may contain the point more than once but is listed
        // once. Box2D's edges and chains have no inside, so an EdgeCollider2D does not turn up
        // here.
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
    // The buffer is kept between calls on a thread, so repeated queries reuse its memory. The
    // result is the first collider the broad phase reports, with no order by depth or distance.
    thread_local std::vector<Collider*> found;
    overlapPointAll(point, found, layerMask, hitTriggers);
    return found.empty() ? nullptr : found.front();
}

int PhysicsWorld::bodyCount() const {
    // The anchor body made in the constructor is not counted; the static bodies of colliders
    // without a Rigidbody2D are.
    return impl_->world.GetBodyCount() - 1;
}

long PhysicsWorld::shapeBuilds() const { return impl_->shapeBuilds; }

long PhysicsWorld::fullSyncs() const { return impl_->fullSyncs; }

void PhysicsWorld::fixedStep(float dt) {
    impl_->step(dt);
}

void PhysicsWorld::sceneUnloaded() {
    // Everything of the old scene has left through its components; nothing it owed is delivered.
    impl_->events.clear();
}

}  // namespace eng

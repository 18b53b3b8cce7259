#pragma once

// Box2D-side state of the physics components and the world's internals. Private to engine/physics: only
// its .cpp files include this header, so Box2D stays out of the headers game code sees.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/physics/physics_world.h"

namespace eng {

class Behaviour;

struct ColliderNative {
    PhysicsWorld* world = nullptr;  // set while the collider is registered (active and enabled)
    b2Body* body = nullptr;         // the body its fixtures hang on
    b2Body* ownBody = nullptr;      // a static body of its own, when no Rigidbody2D carries it
    Rigidbody2D* attached = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool dirty = true;  // geometry or attachment changed: rebuild the fixtures
    int layer = -1;
    bool sensor = false;
    Vec2 builtScale{};
    Vec2 builtRelPos{};
    float builtRelRot = 0.0f;
    Vec2 ownPos{};
    float ownRot = 0.0f;
};

struct BodyNative {
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    // The transform's world pose as last written by the body (or read when the body was placed); a
    // difference before a step means something else moved the object.
    Vec2 written{};
    float writtenRot = 0.0f;
    bool massDirty = true;
    bool driven = false;  // a kinematic body was given a velocity to reach its transform this step
    b2Vec2 userVel{};
    float userAngVel = 0.0f;
    b2Vec2 prePos{};
};

struct JointNative {
    PhysicsWorld* world = nullptr;
    b2WheelJoint* joint = nullptr;
    // Its wheel was destroyed: no joint (not even to the world) until a new wheel is connected.
    bool orphaned = false;
};

namespace physics_detail {
// A position and a rotation about z in degrees.
struct Pose {
    Vec2 pos;
    float rot;
};
}  // namespace physics_detail

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Impl(const Settings& s);
    ~Impl() override;

    enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Collider* a;
        Collider* b;
    };
    struct Pair {
        Collider* a;
        Collider* b;
        bool operator==(const Pair&) const = default;
    };
    struct ContactCount {
        Pair pair;
        int count;
    };

    // Registration, from the components' activation hooks.
    void addCollider(Collider& c);
    // `silent`: the object is being destroyed; its pairs end without exits.
    void removeCollider(Collider& c, bool silent);
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb, bool forget);
    void addJoint(WheelJoint2D& j);
    void removeJoint(WheelJoint2D& j);

    // Creates and rebuilds what changed; places static bodies. Safe at any time outside the step; costs
    // nothing when no transform, layer or physics component changed since the last time.
    void syncStructure();
    void syncCollider(Collider& c);
    // syncStructure, then moves bodies to transforms changed by scripts and tweens, for the step of dt.
    void syncForStep(float dt);
    void step(float dt);

    void destroyFixtures(Collider& c);
    void buildFixtures(Collider& c);
    // The body `c`'s fixtures go on, made for it when it has none to attach to, and its pose.
    physics_detail::Pose fixtureBody(Collider& c);
    struct FixtureMaker;
    void createBody(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);
    void createJoint(WheelJoint2D& j);
    Rigidbody2D* findAttachment(Collider& c) const;
    bool participates(const Collider& c) const;
    bool pairAllowed(const Collider& a, const Collider& b) const;

    void triggerPass();
    void deliverEvents();
    void send(Collider& self, Collider& other, EventKind kind);
    void dropEventsOf(Collider& c);
    void refilterAll();

    // Box2D callbacks (inside the step: record only).
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    static Pair makePair(Collider* a, Collider* b);

    Settings settings;
    b2World world;
    b2Body* ground = nullptr;  // anchor of joints that have no connected body
    uint32_t matrix[32];
    std::vector<Collider*> colliders;
    std::vector<Rigidbody2D*> bodies;
    std::vector<WheelJoint2D*> joints;
    bool attachmentDirty = false;
    bool filterDirty = false;
    // Something syncStructure reads changed outside the transforms and layers: a collider, body or
    // joint came or went, or a collider's shape or trigger flag changed.
    bool structureDirty = true;
    // Transform::changeCount() and GameObject::layerChangeCount() when Box2D last matched them.
    unsigned long long syncedTransforms = ~0ull;
    unsigned long long syncedLayers = ~0ull;
    long shapeBuilds = 0;
    long fullSyncs = 0;
    std::vector<Pair> triggerPairs;
    std::vector<Pair> scratchPairs;
    std::vector<ContactCount> contacts;
    std::vector<Event> events;
    std::vector<Event> delivering;
    std::vector<Behaviour*> targets;
    std::vector<b2Vec2> scratchPoints;
    bool inDelivery = false;
};

}  // namespace eng

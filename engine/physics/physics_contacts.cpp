/*
 * Turns overlaps and contacts into enter and exit events and hands them to scripts. Trigger pairs
 * come from triggerPass, which compares the overlaps it finds with those of the pass before; solid
 * pairs come from Box2D's contact callbacks, counted per pair of colliders. Both only queue into
 * events, and deliverEvents later calls the scripts through send, so the contact callbacks
 * themselves run no script. dropEventsOf takes a collider out of the waiting queue and out of the
 * one being delivered.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_detail.h"

namespace eng {

using namespace physics_detail;

// --- pairs and events ------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::participates(const Collider& c) const {
    return c.native_->world && !c.gameObject().destroyed();
}

bool PhysicsWorld::Impl::pairAllowed(const Collider& a, const Collider& b) const {
    if (&a.gameObject() == &b.gameObject()) return false;
    // Without the null test two static colliders, both attached to nothing, would count as sharing
    // a body.
    if (a.native_->attached && a.native_->attached == b.native_->attached) return false;
    int la = clampLayer(a.gameObject().layer()), lb = clampLayer(b.gameObject().layer());
    return (matrix[la] & (1u << lb)) != 0;
}

// Queries the broad phase directly, since Box2D makes no contacts between two non-dynamic bodies.
// A pair that no longer participates or is no longer allowed is simply not found, and so gets its
// exit like one that moved apart.
void PhysicsWorld::Impl::triggerPass() {
    scratchPairs.clear();
    const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
    Collider* self = nullptr;
    b2Fixture* selfFixture = nullptr;
    int selfChild = 0;
    auto visit = [&](b2Fixture* g, int child) {
        Collider* o = colliderOf(g);
        if (!o || o == self || !participates(*o) || !pairAllowed(*self, *o)) return true;
        // The broad phase compares boxes only; the shapes themselves decide.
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
    // A pair is pushed once for each overlapping fixture or chain child, and each duplicate would
    // raise its own enter.
    scratchPairs.erase(std::unique(scratchPairs.begin(), scratchPairs.end()), scratchPairs.end());
    // Both lists sorted: walk them together for the pairs that began and ended.
    size_t i = 0, j = 0;
    // Sorted P, Q, R: with P and Q found now and Q and R before, P enters, Q advances both lists
    // unreported and R exits.
    while (i < scratchPairs.size() || j < triggerPairs.size()) {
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
    // Two colliders can touch through several fixtures or chain segments. A box lying across two
    // segments counts 2, but only the first contact raises the event.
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
            // The order of contacts carries no meaning, so the last entry can fill the gap.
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
    int la = a->native_->layer, lb = b->native_->layer;
    if (la < 0 || lb < 0) return true;
    return (matrix[la] & (1u << lb)) != 0;
}

void PhysicsWorld::Impl::dropEventsOf(Collider& c) {
    std::erase_if(events, [&](const Event& e) { return e.a == &c || e.b == &c; });
    for (Event& e : delivering) {
        // deliverEvents is walking this list by index, so entries are blanked, not erased.
        if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
    }
}

void PhysicsWorld::Impl::send(Collider& self, Collider& other, EventKind kind) {
    // Targets are gathered before the first call, so a callback that adds a component doesn't
    // disturb the walk over components().
    targets.clear();
    auto collect = [&](GameObject& go) {
        if (go.destroyed() || !go.activeInHierarchy()) return;
        for (auto& comp : go.components()) {
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) targets.push_back(b);
        }
    };
    collect(self.gameObject());
    // The body's object is added only when it is a different one, or its scripts would hear the
    // event twice.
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
    // A callback that leads back here returns at once; what it queued is taken up by the running
    // loop while rounds remain.
    if (inDelivery) return;
    inDelivery = true;
    // Callbacks may cause more events (a disabled collider owes exits); a few rounds settle them, and
    // whatever is left waits for the next step.
    for (int round = 0; round < 8 && !events.empty(); ++round) {
        // delivering is empty here, so events starts the round empty and collects what the
        // callbacks cause.
        delivering.swap(events);
        for (size_t i = 0; i < delivering.size(); ++i) {
            if (!delivering[i].a || !delivering[i].b) continue;
            Event e = delivering[i];
            send(*e.a, *e.b, e.kind);
            // The first send may have led dropEventsOf to blank this slot. The slot has to be
            // tested, as the copy e would still hold the old pointers.
            if (delivering[i].a && delivering[i].b) send(*e.b, *e.a, e.kind);
        }
        delivering.clear();
    }
    inDelivery = false;
}

}  // namespace eng

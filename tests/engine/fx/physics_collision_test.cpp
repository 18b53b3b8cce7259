/*
 * Fires a particle burst at three colliders stacked above it and checks which of them report a
 * hit. Each case builds a fresh engine whose scene function sets the collision mask and places the
 * boxes, then steps it and compares the names HitNames gathered. The systems are added before the
 * scene is loaded, and the trigger setting is made on the FxSystem's physics query, not on the
 * emitter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/fx/fx_system.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/fx/fx_world.h"

namespace {

class HitNames : public eng::Behaviour {
  public:
    void onParticleCollision(eng::GameObject& other) override { names.push_back(other.name()); }
    std::vector<std::string> names;
};

// A jet shooting up from the origin through a solid wall (layer 5), a trigger (layer 4) and a solid
// flame (layer 3), with the real PhysicsWorld answering the FxSystem.
TEST(ParticlePhysics, TouchesCollidersOfTheChosenLayersThroughThePhysicsWorld) {
    struct Case {
        const char* what;
        int mask;
        bool hitTriggers;
        // One name is expected although the burst emits four particles, so a report for each
        // particle would fail the case.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"flame's layer", 1 << 3, false, {"flame"}},
        {"wall's layer", 1 << 5, false, {"wall"}},
        {"a trigger is passed through", 1 << 4, false, {}},
        {"unless triggers count", 1 << 4, true, {"sensor"}},
        {"an empty layer", 1 << 9, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays null until the scene function runs during loading; it points into the scene, so it
        // is read while this pass's engine is still alive.
        HitNames* log = nullptr;
        eng::BuildTable t;
        t.add(0, "fx", [&](eng::Scene& s) {
            auto& fx = s.createObject("fx");
            eng::ParticleSystemDef d;
            d.rateOverTime = 0.0f;
            d.bursts = {{0.0f, 4}};
            d.startSpeed = 8.0f;
            d.spreadAngle = 0.0f;
            // At speed 8 a life of 2 allows about 16 units of travel, well past the highest box.
            d.startLifetime = 2.0f;
            d.collision = true;
            d.collisionMask = c.mask;
            fx.addComponent<eng::ParticleSystem>(d);
            log = &fx.addComponent<HitNames>();
            struct Solid {
                const char* name;
                int layer;
                float y;
                bool trigger;
            };
            // Each box is 1 high, so they span y 1 to 2, 3 to 4 and 5 to 6. The flame is hit only
            // if the particles pass the two below it.
            for (Solid b : {Solid{"wall", 5, 1.5f, false}, Solid{"sensor", 4, 3.5f, true},
                            Solid{"flame", 3, 5.5f, false}}) {
                auto& o = s.createObject(b.name);
                o.setLayer(b.layer);
                o.transform().setPosition({0.0f, b.y, 0.0f});
                o.addComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 1.0f}).setTrigger(b.trigger);
            }
        });
        eng::Engine e(std::move(t));
        e.addSystem<eng::PhysicsWorld>().setGravity({0.0f, 0.0f});
        e.addSystem<eng::FxSystem>().physicsQuery().setHitTriggers(c.hitTriggers);
        e.scenes().loadScene(0);
        e.scenes().applyPending();
        for (int i = 0; i < 64; ++i) e.frame(fxtest::kFrame);
        EXPECT_EQ(log->names, c.expected);
    }
}

}  // namespace

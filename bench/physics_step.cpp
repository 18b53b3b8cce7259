// Cost of one physics step: a car on motored wheel joints driving over hilly ground (a chain of 200
// points) among 30 other dynamic bodies, with a trigger pickup zone on the way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace {

// The two waves add up to heights within -2 and 2, and hill(0) is 0. The ground and everything
// placed on it use this one function, so they stay matched.
float hill(float x) {
    return 1.5f * std::sin(x * 0.15f) + 0.5f * std::sin(x * 0.55f);
}

void buildScene(eng::Scene& s) {
    eng::GameObject& g = s.createObject("Ground");
    std::vector<eng::Vec2> pts;
    // Points lie one unit apart, from x = -20 to x = 179.
    for (int i = 0; i < 200; ++i) {
        float x = -20.0f + static_cast<float>(i) * 1.0f;
        pts.push_back({x, hill(x)});
    }
    g.addComponent<eng::EdgeCollider2D>(pts);

    eng::GameObject& car = s.createObject("Car");
    car.transform().setPosition({0.0f, hill(0.0f) + 1.3f, 0.0f});
    car.addComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 0.5f});
    auto& body = car.addComponent<eng::Rigidbody2D>();
    body.setMass(2.0f);
    for (float wx : {-0.7f, 0.7f}) {
        eng::GameObject& w = s.createObject("Wheel");
        w.transform().setPosition({wx, hill(0.0f) + 0.5f, 0.0f});
        w.addComponent<eng::CircleCollider2D>(0.4f).setFriction(1.0f);
        auto& wb = w.addComponent<eng::Rigidbody2D>();
        wb.setMass(0.5f);
        auto& j = car.addComponent<eng::WheelJoint2D>();
        j.setConnectedBody(&wb);
        // The anchor is relative to the car: its centre is at height 1.3, and 1.3 - 0.8 = 0.5 is
        // the height given to the wheel, so the joint starts without an offset.
        j.setAnchor({wx, -0.8f});
        j.setMotor({-720.0f, 60.0f});
    }
    // Bodies stand every 4 units from x = 6 to x = 122, 15 boxes and 15 circles, and start above
    // the ground so that they drop onto it.
    for (int i = 0; i < 30; ++i) {
        float x = 6.0f + static_cast<float>(i) * 4.0f;
        eng::GameObject& o = s.createObject("Crate");
        o.transform().setPosition({x, hill(x) + 2.0f, 0.0f});
        if (i % 2 == 0) {
            o.addComponent<eng::BoxCollider2D>(eng::Vec2{0.8f, 0.8f});
        } else {
            o.addComponent<eng::CircleCollider2D>(0.4f);
        }
        o.addComponent<eng::Rigidbody2D>();
    }
    eng::GameObject& zone = s.createObject("Pickup");
    zone.transform().setPosition({30.0f, hill(30.0f) + 1.0f, 0.0f});
    // A trigger reports touches without blocking, so the car can drive through it.
    zone.addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 2.0f}).setTrigger(true);
}

// Each iteration: a fresh scene (untimed), settled for 0.2 s, then 100 timed steps (2 s of driving).
void BM_PhysicsStep(benchmark::State& state) {
    constexpr int kSteps = 100;
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine for each iteration makes the timed steps start from the same layout rather
        // than from where the last drive ended.
        eng::BuildTable t;
        t.add(0, "bench", buildScene);
        auto engine = std::make_unique<eng::Engine>(std::move(t));
        auto& world = engine->addSystem<eng::PhysicsWorld>();
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
        for (int i = 0; i < 12; ++i) engine->frame(1.0f / 60.0f);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world.fixedStep(0.02f);
        state.PauseTiming();
        // Destroyed while the clock is stopped; left to the end of the scope, the teardown would
        // be timed.
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    // A rate divides the steps by the time, and the inversion turns that into seconds per step:
    // 5,000 steps in 0.1 s is 50,000 a second, inverted 0.00002 s, or 20 microseconds.
    state.counters["us_per_step"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kSteps),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

}  // namespace

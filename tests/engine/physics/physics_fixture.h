/*
 * Shared base for physics tests: it loads a one-scene engine with a PhysicsWorld, steps it at 60
 * frames a second, and offers helpers to fill the scene. A test calls build first, since the
 * engine and world pointers are null until then, and run afterwards to advance time. The static
 * helpers take the scene as an argument, so they can be used inside the function given to build.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

// Records the physics callbacks an object hears; optional hooks let a test act inside them.
struct ContactLog : eng::Behaviour {
    int enters = 0;
    int exits = 0;
    int collisions = 0;
    // Trigger and collision enters share this list in order of arrival; exits add nothing to it.
    std::vector<std::string> others;
    // Called for trigger enters only, after the count and name are recorded, so the hook sees both
    // up to date.
    std::function<void(eng::Collider&)> onEnter;
    void onTriggerEnter(eng::Collider& other) override {
        ++enters;
        others.push_back(other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(eng::Collider&) override { ++exits; }
    void onCollisionEnter(eng::Collider& other) override {
        ++collisions;
        others.push_back(other.gameObject().name());
    }
};

// Runs a function every frame (a stand-in for a tween or a drag moving a transform).
struct EveryFrame : eng::Behaviour {
    std::function<void()> fn;
    void update() override {
        if (fn) fn();
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // The scene is loaded before this returns, so pointers that fn sets through captured
    // references can be used straight after. Building again destroys the old engine, and pointers
    // into its scene go with it.
    void build(std::function<void(eng::Scene&)> fn) {
        eng::BuildTable t;
        t.add(0, "test", std::move(fn));
        engine_.reset();  // one engine at a time: the old one must go before the next exists
        engine_ = std::make_unique<eng::Engine>(std::move(t));
        world_ = &engine_->addSystem<eng::PhysicsWorld>();
        engine_->scenes().loadScene(0);
        engine_->scenes().applyPending();
    }
    void run(float seconds) {
        // Rounds to whole frames: 0.5 s gives 30, 0.01 s gives 1, and anything under half a frame
        // gives none.
        int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine_->frame(1.0f / 60.0f);
    }
    eng::Scene& scene() { return engine_->scenes().active(); }
    eng::GameObject& object(const char* name) {
        eng::GameObject* go = scene().find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    eng::PhysicsWorld& world() { return *world_; }

    static eng::GameObject& place(eng::Scene& s, const char* name, eng::Vec2 at, int layer = 0) {
        eng::GameObject& go = s.createObject(name);
        go.transform().setPosition({at.x, at.y, 0.0f});
        go.setLayer(layer);
        return go;
    }
    // A flat ground line at y = 0 from x = -50 to 500, its points listed left to right.
    static eng::GameObject& ground(eng::Scene& s, int layer = 0) {
        eng::GameObject& g = place(s, "Ground", {0, 0}, layer);
        g.addComponent<eng::EdgeCollider2D>(std::vector<eng::Vec2>{{-50, 0}, {0, 0}, {100, 0}, {500, 0}});
        return g;
    }
    // The position is the box's centre, so a default 1 by 1 box rests on the ground line at y =
    // 0.5. Returns the body rather than the object, for tests that go on to set it up.
    static eng::Rigidbody2D& box(eng::Scene& s, const char* name, eng::Vec2 at, eng::Vec2 size = {1, 1},
                                 int layer = 0) {
        eng::GameObject& go = place(s, name, at, layer);
        go.addComponent<eng::BoxCollider2D>(size);
        return go.addComponent<eng::Rigidbody2D>();
    }

    std::unique_ptr<eng::Engine> engine_;
    // Borrowed from engine_, which owns the system; build sets it anew each time.
    eng::PhysicsWorld* world_ = nullptr;
};

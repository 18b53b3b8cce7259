/*
 * Lets a test build one scene and play it frame by frame with a synthetic pointer. open() must
 * come first, since the other helpers go through the engine it creates. Pointer positions are
 * given in world space, turned into screen space by the main camera, injected into the input
 * system and followed by one frame of 1/60 s. TearDown() puts the global state back for the next
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/fx/fx_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_manager.h"

// A headless engine with the systems the workshop scripts use (no renderer, no audio: the scripts
// play no sound without a SoundManager). Scene 0 is built by `build`; scenes 1..18 are empty so that
// the workshop's exits can be observed.
class WorkshopFixture : public ::testing::Test {
  protected:
    void open(std::function<void(eng::Scene&)> build) {
        GameManager::resetForTests();
        eng::BuildTable t;
        t.add(0, "under_test", std::move(build));
        for (int i = 1; i <= 18; ++i) t.add(i, "scene_" + std::to_string(i), [](eng::Scene&) {});
        engine = std::make_unique<eng::Engine>(std::move(t));
        input = &engine->addSystem<eng::Input>();
        engine->addSystem<eng::StoredSettings>();
        physics = &engine->addSystem<eng::PhysicsWorld>();
        engine->addSystem<eng::TweenSystem>();
        engine->addSystem<eng::FxSystem>();
        // Picks the last collider the physics query reports under the point, or nothing when it
        // reports none.
        eng::Input::setColliderPicker([this](eng::Vec2 w) -> eng::GameObject* {
            static std::vector<eng::Collider*> hits;
            if (physics->overlapPointAll(w, hits) == 0) return nullptr;
            return &hits.back()->gameObject();
        });
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
    }
    void TearDown() override {
        // The picker captures this fixture and uses the physics system, which the engine owns, so
        // it is removed before the engine is destroyed.
        eng::Input::setColliderPicker(nullptr);
        engine.reset();
        eng::Time::setTimeScale(1.0f);
        GameManager::resetForTests();
    }

    eng::Scene& scene() { return engine->scenes().active(); }
    eng::GameObject& obj(const char* path) {
        eng::GameObject* go = scene().find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }
    void run(float seconds) {
        // The 1e-4 margin absorbs float rounding in t, so run(0.5) gives 30 frames and not 31. A
        // time between frames rounds up: 0.02 s gives two.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) engine->frame(1.0f / 60.0f);
    }
    eng::Vec2 screenOf(eng::Vec3 world) { return eng::Camera::main()->worldToScreen({world.x, world.y}); }
    void pointer(eng::Vec3 world, bool down) {
        eng::Vec2 p = screenOf(world);
        input->injectPointer(p.x, p.y, down);
        engine->frame(1.0f / 60.0f);
    }
    // Presses at `from`, moves to `to` in `steps` frames, and releases there.
    void drag(eng::Vec3 from, eng::Vec3 to, int steps = 30) {
        pointer(from, true);
        // Starting at 1 avoids a second frame at `from`; 30 steps make 32 frames in all, with the
        // press and the release.
        for (int i = 1; i <= steps; ++i)
            pointer(eng::Vec3::lerp(from, to, static_cast<float>(i) / steps), true);
        pointer(to, false);
    }
    int activeScene() { return engine->scenes().active().buildIndex(); }

    std::unique_ptr<eng::Engine> engine;
    // Borrowed from the engine, like `physics`, and null until open() has run.
    eng::Input* input = nullptr;
    eng::PhysicsWorld* physics = nullptr;
};

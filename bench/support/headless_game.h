#pragma once

// The game's engine as the headless runner sets it up (silent audio, in-memory settings, the built
// assets), for benchmarks that play a real scene: logic alone, or with the software renderer at 1280 x
// 720 for drawing.
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/asset_manifest.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/fx/fx_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/services/analytics.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_build_table.h"

namespace bench {

inline constexpr float kDt = 1.0f / 60.0f;

inline const eng::AssetManifest& manifest() {
    static eng::AssetManifest m = [] {
        eng::AssetManifest a;
        std::string error;
        if (!a.load(RS_ASSETS_DIR, &error)) std::fprintf(stderr, "bench: built assets: %s\n", error.c_str());
        return a;
    }();
    return m;
}

// Moves a car and its wheels (the objects `names`) by (dx, dy).
inline void shift(eng::Scene& s, std::initializer_list<const char*> names, float dx, float dy = 0.0f) {
    for (const char* name : names) {
        eng::Transform& t = s.find(name)->transform();
        const eng::Vec3 p = t.position();
        t.setPosition({p.x + dx, p.y + dy, 0});
    }
}

struct HeadlessGame {
    std::unique_ptr<eng::Engine> engine;
    eng::Renderer* renderer = nullptr;

    // GameManager is reset first; set its fields after, before open().
    explicit HeadlessGame(bool draw, unsigned seed = 3) {
        GameManager::resetForTests();
        eng::Random::seed(seed);
        engine = std::make_unique<eng::Engine>(gameBuildTable());
        eng::Engine& e = *engine;
        e.addSystem<eng::Input>();
        e.addSystem<eng::StoredSettings>();
        e.addSystem<eng::Analytics>();
        e.addSystem<eng::PhysicsWorld>();
        e.addSystem<eng::TweenSystem>();
        e.addSystem<eng::FxSystem>();
        eng::AudioSystemDef audio;
        audio.output = eng::AudioOutput::Silent;
        e.addSystem<eng::AudioSystem>(audio).clips().setManifest(&manifest());
        if (draw) {
            eng::RendererOptions ro;
            ro.headless = true;
            ro.vsync = false;
            ro.width = 1280;
            ro.height = 720;
            ro.manifest = manifest();
            renderer = &e.addSystem<eng::Renderer>(std::move(ro));
        }
    }
    ~HeadlessGame() {
        if (picking_) eng::Input::setColliderPicker(nullptr);
        GameManager::resetForTests();
    }

    // Presses go to the collider under the pointer (the first the physics finds there), until the game
    // goes.
    void pickColliders() {
        eng::Input::setColliderPicker([](eng::Vec2 world) -> eng::GameObject* {
            eng::PhysicsWorld* physics = eng::PhysicsWorld::find();
            eng::Collider* c = physics ? physics->overlapPoint(world) : nullptr;
            return c ? &c->gameObject() : nullptr;
        });
        picking_ = true;
    }

    void open(int index) {
        engine->scenes().loadScene(index);
        engine->scenes().applyPending();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kDt);
    }
    // The frames of `seconds` of play, a last part of a frame left out.
    void run(float seconds) { frames(static_cast<int>(seconds / kDt)); }
    eng::Scene& scene() { return engine->scenes().active(); }
    bool canDraw() const { return renderer && renderer->ok(); }

  private:
    bool picking_ = false;
};

}  // namespace bench

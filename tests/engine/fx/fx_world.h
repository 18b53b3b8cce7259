#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/fx/fx_system.h"
#include "engine/fx/particle_collision_query.h"
#include "engine/render/render_context.h"

namespace fxtest {

// 1/64 s is exact in binary, so n frames are exactly n/64 seconds of game time.
constexpr float kFrame = 1.0f / 64.0f;

// An engine with only the FxSystem, one scene built by the test.
struct FxWorld {
    explicit FxWorld(std::function<void(eng::Scene&)> build, eng::ParticleCollisionQuery* query = nullptr)
        : engine(table(std::move(build))) {
        fx = &engine.addSystem<eng::FxSystem>(query);
        engine.scenes().loadScene(0);
        engine.scenes().applyPending();
    }
    static eng::BuildTable table(std::function<void(eng::Scene&)> build) {
        eng::BuildTable t;
        t.add(0, "fx", std::move(build));
        return t;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 64.0f + 0.5f)); }
    eng::GameObject& object(const char* name) { return *engine.scenes().find(name); }

    eng::Engine engine;
    eng::FxSystem* fx = nullptr;
};

// Remembers what a Drawable drew.
class RecordingContext : public eng::RenderContext {
  public:
    void drawSprite(const eng::SpriteDraw& d) override { sprites.push_back(d); }
    void drawPolygon(std::span<const eng::Vec2> points, eng::Color color) override {
        polygons.push_back({std::vector<eng::Vec2>(points.begin(), points.end()), color});
    }
    void drawLine(std::span<const eng::Vec2>, float, eng::Color) override {}

    struct Polygon {
        std::vector<eng::Vec2> points;
        eng::Color color;
    };
    std::vector<eng::SpriteDraw> sprites;
    std::vector<Polygon> polygons;
};

// Axis-aligned boxes standing in for colliders: the first box holding the point, on a layer in the mask.
class FakeQuery : public eng::ParticleCollisionQuery {
  public:
    struct Box {
        eng::GameObject* object;
        float minX, minY, maxX, maxY;
    };
    eng::GameObject* hit(eng::Vec2 p, int layerMask) override {
        ++queries;
        for (const Box& b : boxes) {
            if (!b.object->activeInHierarchy()) continue;
            if ((layerMask & (1 << b.object->layer())) == 0) continue;
            if (p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY) return b.object;
        }
        return nullptr;
    }
    std::vector<Box> boxes;
    int queries = 0;
};

}  // namespace fxtest

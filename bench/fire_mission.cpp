// Scene 6 while the cannon sprays a burning floor, headless at 1280 x 720: the logic of a frame (scripts,
// physics, particles and their touches, tweens; no renderer) and the drawing of one (software renderer),
// measured apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/on_collision_fire.h"
#include "support/headless_game.h"

namespace {

using bench::kDt;

// Scene 6 with the truck parked at the house, the first floor's area on and the water running.
struct Spraying {
    bench::HeadlessGame game;
    eng::Engine& engine;
    eng::Renderer* renderer = nullptr;
    FiretruckStart* director = nullptr;
    OnCollisionFire* jet = nullptr;

    explicit Spraying(bool draw) : game(draw), engine(*game.engine), renderer(game.renderer) {
        GameManager::Instance().home = true;
        game.open(6);
        eng::Engine& e = engine;
        eng::Scene& s = e.scenes().active();
        director = eng::Camera::main()->gameObject().getComponent<FiretruckStart>();
        jet = s.find("WaterJet")->getComponent<OnCollisionFire>();
        const float dx = 262.0f - s.find("fireTruck")->transform().position().x;
        const float dy = -3.4f - s.find("fireTruck")->transform().position().y;
        for (const char* name : {"fireTruck", "WheelRear", "WheelFront"}) {
            eng::Transform& t = s.find(name)->transform();
            eng::Vec3 p = t.position();
            t.setPosition({p.x + dx, p.y + dy, 0});
        }
        e.frame(kDt);
        director->OnReachingEnd();
        for (int i = 0; i < 600; ++i) e.frame(kDt);
        const eng::Vec2 at = eng::Camera::main()->worldToScreen({276.0f, 0.2f});
        e.system<eng::Input>()->injectPointer(at.x, at.y, true);
        for (int i = 0; i < 30; ++i) e.frame(kDt);
    }

    // Keeps the floor burning: the flames come back and the count never reaches a floor's end.
    void relight() {
        jet->counter = 0;
        for (eng::Transform* f : director->FireChoosed[0]->transform().children())
            f->gameObject().setActive(true);
    }
};

void BM_FireMissionLogic(benchmark::State& state) {
    Spraying s(false);
    int n = 0;
    for (auto _ : state) {
        if (++n % 30 == 0) {
            state.PauseTiming();
            s.relight();
            state.ResumeTiming();
        }
        s.engine.frame(kDt);
    }
    state.counters["floor_done"] = s.director->floorDone() ? 1 : 0;
}
BENCHMARK(BM_FireMissionLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_FireMissionDraw(benchmark::State& state) {
    Spraying s(true);
    if (!s.game.canDraw()) {
        state.SkipWithError("no renderer");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++n % 30 == 0) s.relight();
        s.engine.frame(kDt);
        state.ResumeTiming();
        s.renderer->draw();
    }
}
BENCHMARK(BM_FireMissionDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

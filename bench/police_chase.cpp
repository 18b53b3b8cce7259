// Scene 2 in the drive, headless at 1280 x 720: the police car at full gas among the roaming thieves,
// the coins and the getaway car; the logic of a frame (scripts, physics, tweens, particles; no
// renderer) and the drawing of one (software renderer), measured apart.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/services/stored_settings.h"
#include "game/core/game_manager.h"
#include "game/police/car_input.h"
#include "game/police/game_manager1.h"
#include "support/headless_game.h"

namespace {

using bench::kDt;

// Through the raid and the lesson to the drive, the gas held from the start line.
struct Driving {
    bench::HeadlessGame game;
    CarInput* pedals = nullptr;

    explicit Driving(bool draw) : game(draw) {
        GameManager::Instance().forBank = true;
        game.open(2);
        game.frames(static_cast<int>(20.5f / kDt));  // the bank's raid, its street, the police car in
        eng::Scene& s = game.scene();
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(
            s.find("dino")->getComponent<eng::Collider>()->bounds().center());
        auto* input = game.engine->system<eng::Input>();
        input->injectPointer(at.x, at.y, true);
        game.frames(1);
        input->injectPointer(at.x, at.y, false);
        game.frames(static_cast<int>(2.0f / kDt));
        pedals = s.find("Canvas")->getComponent<CarInput>();
        pedals->Gas();
        game.frames(static_cast<int>(3.0f / kDt));
    }
    // Back to the start line when the road runs out, the gas still held.
    void keepOnTheRoad() {
        eng::Transform& car = game.scene().find("policeCar")->transform();
        if (car.position().x < 300.0f) return;
        const float dx = 40.0f - car.position().x;
        for (const char* name : {"policeCar", "WheelRear", "WheelFront"}) {
            eng::Transform& t = game.scene().find(name)->transform();
            const eng::Vec3 p = t.position();
            t.setPosition({p.x + dx, p.y, 0});
        }
    }
};

void BM_PoliceChaseLogic(benchmark::State& state) {
    Driving d(false);
    for (auto _ : state) {
        state.PauseTiming();
        d.keepOnTheRoad();
        state.ResumeTiming();
        d.game.engine->frame(kDt);
    }
    state.counters["x"] = d.game.scene().find("policeCar")->transform().position().x;
}
BENCHMARK(BM_PoliceChaseLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PoliceChaseDraw(benchmark::State& state) {
    Driving d(true);
    if (!d.game.canDraw()) {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        d.keepOnTheRoad();
        d.game.engine->frame(kDt);
        state.ResumeTiming();
        d.game.renderer->draw();
    }
}
BENCHMARK(BM_PoliceChaseDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

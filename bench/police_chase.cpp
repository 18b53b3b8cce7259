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
#include "game/core/scene_index.h"
#include "game/driving/car_input.h"
#include "game/police/game_manager1.h"
#include "support/timed_frames.h"

namespace {

// Through the raid and the lesson to the drive, the gas held from the start line.
struct Driving {
    bench::HeadlessGame game;
    CarInput* pedals = nullptr;

    explicit Driving(bool draw) : game(draw) {
        GameManager::Instance().forBank = true;
        game.open(scene::PoliceChase);
        game.run(20.5f);  // the bank's raid, its street, the police car in
        eng::Scene& s = game.scene();
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(
            s.find("dino")->getComponent<eng::Collider>()->bounds().center());
        auto* input = game.engine->system<eng::Input>();
        input->injectPointer(at.x, at.y, true);
        game.frames(1);
        input->injectPointer(at.x, at.y, false);
        game.run(2.0f);
        pedals = s.find("Canvas")->getComponent<CarInput>();
        pedals->Gas();
        game.run(3.0f);
    }
    // Back to the start line when the road runs out, the gas still held.
    void keepOnTheRoad() {
        eng::Transform& car = game.scene().find("policeCar")->transform();
        if (car.position().x < 300.0f) return;
        bench::shift(game.scene(), {"policeCar", "WheelRear", "WheelFront"}, 40.0f - car.position().x);
    }
};

void BM_PoliceChaseLogic(benchmark::State& state) {
    Driving d(false);
    bench::timeLogic(state, d.game, 1, [&d] { d.keepOnTheRoad(); });
    state.counters["x"] = d.game.scene().find("policeCar")->transform().position().x;
}
BENCHMARK(BM_PoliceChaseLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PoliceChaseDraw(benchmark::State& state) {
    Driving d(true);
    bench::timeDrawing(state, d.game, 1, [&d] { d.keepOnTheRoad(); });
}
BENCHMARK(BM_PoliceChaseDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

// Scene 14 in the flight, headless at 1280 x 720: the helicopter held on the right arrow along the
// town toward the burning house (the camera following, the view widened, the rotor and the flames
// playing); the logic of a frame (scripts, physics, tweens, particles; no renderer) and the drawing
// of one (software renderer), measured apart.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_mission_pieces.h"
#include "support/timed_frames.h"

namespace {

// Through the fire blow's opening and take-off to the flight, the right arrow held.
struct Flying {
    bench::HeadlessGame game;
    HeliController* flight = nullptr;

    explicit Flying(bool draw) : game(draw) {
        GameManager::Instance().home = true;
        game.open(scene::HelicopterMission);
        game.run(37.0f);
        flight = game.scene().find("HeliFlight")->getComponent<HeliController>();
        flight->OnDown(1);
        game.run(1.5f);
    }
    // Back to the start before the rescue area, the arrow still held.
    void keepFlying() {
        eng::Transform& heli = game.scene().find("helli")->transform();
        if (heli.position().x < heliScene::kRescueAreaX - 6.0f) return;
        heli.setPosition(heliScene::kStart);
    }
};

void BM_HeliFlightLogic(benchmark::State& state) {
    Flying f(false);
    bench::timeLogic(state, f.game, 1, [&f] { f.keepFlying(); });
    state.counters["x"] = f.game.scene().find("helli")->transform().position().x;
    state.counters["view"] = eng::Camera::main()->orthographicSize();
}
BENCHMARK(BM_HeliFlightLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_HeliFlightDraw(benchmark::State& state) {
    Flying f(true);
    bench::timeDrawing(state, f.game, 1, [&f] { f.keepFlying(); });
}
BENCHMARK(BM_HeliFlightDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

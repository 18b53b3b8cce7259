// Scene 6 while the cannon sprays a burning floor, headless at 1280 x 720: the logic of a frame (scripts,
// physics, particles and their touches, tweens; no renderer) and the drawing of one (software renderer),
// measured apart.
#include <benchmark/benchmark.h>

#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "support/fire_at_the_house.h"
#include "support/timed_frames.h"

namespace {

// Scene 6 with the truck parked at the house, the first floor's area on and the water running.
struct Spraying {
    bench::HeadlessGame game;
    bench::FireAtTheHouse fire;

    explicit Spraying(bool draw) : game(draw), fire(openHouse(game)) {}

    static bench::HeadlessGame& openHouse(bench::HeadlessGame& g) {
        GameManager::Instance().home = true;
        g.open(scene::FireTruckMission);
        return g;
    }
};

void BM_FireMissionLogic(benchmark::State& state) {
    Spraying s(false);
    bench::timeLogic(state, s.game, 30, [&s] { s.fire.relight(); });
    state.counters["floor_done"] = s.fire.director->floorDone() ? 1 : 0;
}
BENCHMARK(BM_FireMissionLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_FireMissionDraw(benchmark::State& state) {
    Spraying s(true);
    bench::timeDrawing(state, s.game, 30, [&s] { s.fire.relight(); });
}
BENCHMARK(BM_FireMissionDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

// The boat's busiest frames, headless at 1280 x 720: the rescue with the boat sailing on the river
// (scene 10), the picking with the boat sailing among the seventeen bobbing pieces and the fish (scene
// 12), and the sorting with a piece held and dragged while its hint copy flies (scene 13). The logic
// of a frame (scripts, physics, tweens, particles; no renderer) and the drawing of one (software
// renderer), measured apart.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/boat/boat_controller.h"
#include "game/core/scene_index.h"
#include "support/timed_frames.h"

namespace {

// The boat sails on with its forward arrow held, back to `from` whenever it passes `to`.
struct Sailing {
    bench::HeadlessGame game;
    boatController* controls = nullptr;
    float from;
    float to;

    Sailing(bool draw, int scene, int arrow, float from_, float to_) : game(draw), from(from_), to(to_) {
        game.open(scene);
        game.run(1.0f);
        controls = game.scene().find("boatController")->getComponent<boatController>();
        controls->OnDown(arrow);
    }
    float boatX() { return game.scene().find("boat")->transform().position().x; }
    void keepSailing() {
        eng::Transform& boat = game.scene().find("boat")->transform();
        const eng::Vec3 p = boat.position();
        if (p.x > to) boat.setPosition({from, p.y, 0});
    }
};

// A finger holding the first piece of the sidebar and drawing circles over the sand.
struct Sorting {
    bench::HeadlessGame game;
    eng::Input* input = nullptr;
    eng::Vec2 centre{};
    int frame = 0;

    explicit Sorting(bool draw) : game(draw) {
        game.open(scene::RubbishSorting);
        game.run(1.0f);
        input = game.engine->system<eng::Input>();
        game.pickColliders();
        const eng::Vec3 at = game.scene().find("rubbish_0")->transform().position();
        const eng::Vec2 grab = eng::Camera::main()->worldToScreen({at.x, at.y});
        centre = eng::Camera::main()->worldToScreen({2.0f, 1.5f});
        input->injectPointer(grab.x, grab.y, true);
        game.frames(1);
    }
    float pieceX() { return game.scene().find("rubbish_0")->transform().position().x; }
    void moveFinger() {
        const float a = 0.05f * static_cast<float>(frame++);
        input->injectPointer(centre.x + 120.0f * std::cos(a), centre.y + 60.0f * std::sin(a), true);
    }
};

void BM_PonyRescueLogic(benchmark::State& state) {
    Sailing p(false, 10, boatController::kForwardNear, 2.0f, 40.0f);
    bench::timeLogic(state, p.game, 1, [&p] { p.keepSailing(); });
    state.counters["x"] = p.boatX();
}
BENCHMARK(BM_PonyRescueLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PickingLogic(benchmark::State& state) {
    Sailing p(false, 12, boatController::kForwardFar, 0.0f, 60.0f);
    bench::timeLogic(state, p.game, 1, [&p] { p.keepSailing(); });
    state.counters["x"] = p.boatX();
}
BENCHMARK(BM_PickingLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SortingLogic(benchmark::State& state) {
    Sorting p(false);
    bench::timeLogic(state, p.game, 1, [&p] { p.moveFinger(); });
    state.counters["x"] = p.pieceX();
}
BENCHMARK(BM_SortingLogic)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PonyRescueDraw(benchmark::State& state) {
    Sailing p(true, 10, boatController::kForwardNear, 2.0f, 40.0f);
    bench::timeDrawing(state, p.game, 1, [&p] { p.keepSailing(); });
}
BENCHMARK(BM_PonyRescueDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_PickingDraw(benchmark::State& state) {
    Sailing p(true, 12, boatController::kForwardFar, 0.0f, 60.0f);
    bench::timeDrawing(state, p.game, 1, [&p] { p.keepSailing(); });
}
BENCHMARK(BM_PickingDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SortingDraw(benchmark::State& state) {
    Sorting p(true);
    bench::timeDrawing(state, p.game, 1, [&p] { p.moveFinger(); });
}
BENCHMARK(BM_SortingDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

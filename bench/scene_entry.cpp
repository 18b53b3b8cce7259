// Entering a scene from the loading scene, drawn every frame at 1280 x 720 as a window would: the
// loading scene shows for its three seconds, then the scene opens. Prints each scene's frame-time
// trace (the frame that builds it, then every frame of its first three seconds over 8 ms), for the
// first visit of a run and a later one; a frame over 33 ms is a visible stall.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "support/headless_game.h"

namespace {

using bench::kDt;

double timedFrame(bench::HeadlessGame& g) {
    const auto t0 = std::chrono::steady_clock::now();
    g.engine->frame(kDt);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The loading scene, its three seconds, the frame that builds scene `target`, and the scene's first
// three seconds. Returns the frame times from the build frame on; `loadingWorst` gets the loading
// scene's worst frame before it.
std::vector<double> enter(bench::HeadlessGame& g, int target, double& loadingWorst) {
    GameManager::Instance().loading = target;
    g.open(scene::Loading);
    std::vector<double> trace;
    loadingWorst = 0.0;
    double last = 0.0;
    for (int guard = 0; g.scene().buildIndex() == scene::Loading && guard < 600; ++guard) {
        loadingWorst = std::max(loadingWorst, last);
        last = timedFrame(g);
    }
    if (g.scene().buildIndex() != target) return trace;
    trace.push_back(last);  // the loading scene's last frame ends by building the scene
    for (int i = 0; i < static_cast<int>(3.0f / kDt); ++i) trace.push_back(timedFrame(g));
    return trace;
}

void BM_EnterFromLoading(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    double worst[2] = {0, 0}, build[2] = {0, 0}, loadingWorst = 0.0;
    for (auto _ : state) {
        bench::HeadlessGame g(true);
        if (!g.canDraw()) {
            state.SkipWithError("no renderer");
            return;
        }
        // Twice: the first visit of a run, and a later one (the store knows the scene's pictures then).
        for (int visit = 0; visit < 2; ++visit) {
            std::vector<double> trace = enter(g, target, loadingWorst);
            if (trace.empty()) {
                state.SkipWithError("the loading scene did not open the scene");
                return;
            }
            build[visit] = trace.front();
            worst[visit] = *std::max_element(trace.begin(), trace.end());
            std::printf("scene %d, %s visit: build frame %.1f ms; over 8 ms:", target,
                        visit ? "later" : "first", trace.front());
            for (size_t i = 1; i < trace.size(); ++i) {
                if (trace[i] > 8.0) std::printf(" [%zu] %.1f", i, trace[i]);
            }
            std::printf("; worst %.1f ms; loading scene's worst before it %.1f ms\n", worst[visit],
                        loadingWorst);
        }
    }
    state.counters["first_visit_build_ms"] = build[0];
    state.counters["later_visit_worst_ms"] = worst[1];
    state.counters["later_loading_worst_ms"] = loadingWorst;
}
BENCHMARK(BM_EnterFromLoading)
    ->Arg(0)
    ->Arg(1)
    ->Arg(5)
    ->Arg(15)
    ->Arg(6)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

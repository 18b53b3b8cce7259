// Entering a scene from the loading scene, drawn every frame at 1280 x 720 as a window would: the
// loading scene shows for its three seconds, then the scene opens. Prints each scene's frame-time
// trace (the build frame, then every frame of its first three seconds over 8 ms) and reports the
// worst frame after the first; a frame over 33 ms there is a visible stall.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/render/texture_store.h"
#include "game/core/game_manager.h"
#include "support/headless_game.h"

namespace {

using bench::kDt;

double timedFrame(bench::HeadlessGame& g) {
    const auto t0 = std::chrono::steady_clock::now();
    g.engine->frame(kDt);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_EnterFromLoading(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    double worst = 0.0, first = 0.0, loadingWorst = 0.0;
    long restores = 0;
    for (auto _ : state) {
        bench::HeadlessGame g(true);
        if (!g.canDraw()) {
            state.SkipWithError("no renderer");
            return;
        }
        GameManager::Instance().loading = target;
        g.open(7);
        int guard = 0;
        while (g.scene().buildIndex() == 7 && guard++ < 600)
            loadingWorst = std::max(loadingWorst, timedFrame(g));
        if (g.scene().buildIndex() != target) {
            state.SkipWithError("the loading scene did not open the scene");
            return;
        }
        // The frame that built the scene has run; the scene's own first frame comes next.
        std::vector<double> trace;
        for (int i = 0; i < static_cast<int>(3.0f / kDt); ++i) trace.push_back(timedFrame(g));
        first = trace.front();
        worst = *std::max_element(trace.begin() + 1, trace.end());
        restores = g.renderer->textures().restores();
        std::printf("scene %d: first frame %.1f ms;", target, first);
        for (size_t i = 1; i < trace.size(); ++i) {
            if (trace[i] > 8.0) std::printf(" [%zu] %.1f", i, trace[i]);
        }
        std::printf("; worst after the first %.1f ms\n", worst);
    }
    state.counters["first_ms"] = first;
    state.counters["worst_after_first_ms"] = worst;
    state.counters["worst_loading_ms"] = loadingWorst;
    state.counters["redecoded"] = static_cast<double>(restores);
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

#pragma once

// The two measurements every scene benchmark makes, the frame's logic and its drawing, with the untimed
// step that keeps the play going (back along the road, the flames lit again) every `every` frames.
#include <benchmark/benchmark.h>

#include "headless_game.h"

namespace bench {

template <class Step>
void timeLogic(benchmark::State& state, HeadlessGame& game, int every, Step keepGoing) {
    int n = 0;
    for (auto _ : state) {
        if (++n % every == 0) {
            state.PauseTiming();
            keepGoing();
            state.ResumeTiming();
        }
        game.engine->frame(kDt);
    }
}

// The frame's logic untimed, its drawing (software renderer) timed.
template <class Step>
void timeDrawing(benchmark::State& state, HeadlessGame& game, int every, Step keepGoing) {
    if (!game.canDraw()) {
        state.SkipWithError("no renderer");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++n % every == 0) keepGoing();
        game.engine->frame(kDt);
        state.ResumeTiming();
        game.renderer->draw();
    }
}

}  // namespace bench

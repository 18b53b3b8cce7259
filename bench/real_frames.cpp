// Real frames of the game, drawn headless at 1280 x 720 (software renderer), against the same drawing
// through plain SDL in the same run: the fire scene while the cannon sprays a burning floor (sky,
// masks, flames, water), the main menu, and the assembly while a part is dragged. The game is played
// to each moment by a script, as a child would; then the frame is drawn again and again without the
// game moving on. The plain side replays the SDL calls the frame made (the same sky bands, sprites,
// clips and shapes) with nothing of the engine around them. Prints the median of each and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/renderer.h"
#include "headless_runner.h"
#include "script.h"
#include "support/headless_game.h"

namespace {

using Call = eng::DrawRecorder::Call;

// The frame's SDL calls through plain SDL, one by one as the frame made them: the sky's opaque bands
// (cheaper here than stretching a gradient picture over the view), the sprites, clips and shapes.
class PlainReplay {
  public:
    PlainReplay(SDL_Renderer* r, const eng::DrawRecorder& rec) : r_(r), rec_(rec) {}
    void draw() {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (size_t i = 0; i < rec_.calls.size(); ++i) {
            const Call& c = rec_.calls[i];
            switch (c.kind) {
                case Call::Kind::Clip:
                    SDL_RenderSetClipRect(r_, &c.src);
                    break;
                case Call::Kind::Blit:
                    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(c.texture, c.color.a);
                    SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_RenderCopyExF(r_, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
                    break;
                case Call::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(r_, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectF(r_, &c.dst);
                    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                    break;
                case Call::Kind::Geometry:
                    SDL_RenderGeometry(r_, c.texture, rec_.vertices.data() + c.first, c.count,
                                       rec_.indices.data() + c.firstIndex, c.indexCount);
                    break;
            }
        }
        SDL_RenderPresent(r_);
    }

  private:
    SDL_Renderer* r_;
    const eng::DrawRecorder& rec_;
};

// The game played by `script` from scene `scene`; `after` may move on by hand (a drag half done).
struct Moment {
    const char* name;
    int scene;
    const char* script;
    void (*after)(bench::HeadlessGame&);
};

eng::Vec2 screenCentre(bench::HeadlessGame& g, const char* name) {
    eng::GameObject* go = g.engine->scenes().findActive(name);
    if (!go) return {};
    eng::Bounds b = go->getComponent<eng::Collider>()->bounds();
    return eng::Camera::main()->worldToScreen(b.center());
}

void halfwayDrag(bench::HeadlessGame& g) {
    const eng::Vec2 from = screenCentre(g, "fire_truck_parts/cab"),
                    to = screenCentre(g, "fire_truck_outlines/cab");
    auto* input = g.engine->system<eng::Input>();
    for (int i = 0; i <= 20; ++i) {
        const eng::Vec2 p = eng::Vec2::lerp(from, to, 0.5f * static_cast<float>(i) / 20.0f);
        input->injectPointer(p.x, p.y, true);
        g.frames(1);
    }
}

const Moment kMoments[] = {
    {"fire_spraying", 6,
     "wait 18.5\npress Throttle\nuntil active handlevel1 within 90\ntap 640 360\nwait 9\n"
     "press Flame_0_0|House/house_floor_0\nwait 0.4\n",
     nullptr},
    {"main_menu", 0, "wait 2.5\n", nullptr},
    {"assembly_drag", 15, "wait 1\n", &halfwayDrag},
};

double ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_RealFrameAgainstPlainSdl(benchmark::State& state) {
    const Moment& m = kMoments[state.range(0)];
    bench::HeadlessGame g(true);
    if (!g.canDraw()) {
        state.SkipWithError("no renderer");
        return;
    }
    g.pickColliders();
    g.renderer->setDrawEvery(0);  // the script's frames need not be drawn
    g.open(m.scene);
    std::string error;
    auto script = Script::parse(m.script, error);
    CommandLine options;
    HeadlessRunner runner(*g.engine, options, m.name);
    if (!script || runner.run(*script) != 0) {
        state.SkipWithError(("the script did not play: " + error).c_str());
        return;
    }
    if (m.after) m.after(g);
    g.renderer->setDrawEvery(1);
    eng::DrawRecorder rec;
    g.renderer->setRecorder(&rec);
    g.renderer->draw();
    g.renderer->setRecorder(nullptr);
    PlainReplay plain(g.renderer->sdlRenderer(), rec);
    int blits = 0;
    for (const Call& c : rec.calls) blits += c.kind == Call::Kind::Blit ? 1 : 0;

    std::vector<double> game, sdl;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g.renderer->draw();
        auto t1 = std::chrono::steady_clock::now();
        plain.draw();
        auto t2 = std::chrono::steady_clock::now();
        game.push_back(ms(t1 - t0));
        sdl.push_back(ms(t2 - t1));
    }
    std::sort(game.begin(), game.end());
    std::sort(sdl.begin(), sdl.end());
    const double a = game[game.size() / 2], b = sdl[sdl.size() / 2];
    std::printf("%s: %d sprites; game renderer %.2f ms, plain SDL %.2f ms (medians of %zu), ratio %.2f\n",
                m.name, blits, a, b, game.size(), a / b);
    state.counters["game_ms"] = a;
    state.counters["plain_sdl_ms"] = b;
    state.counters["ratio"] = a / b;
    state.counters["sprites"] = blits;
}
BENCHMARK(BM_RealFrameAgainstPlainSdl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

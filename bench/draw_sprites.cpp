// 300 textured sprites at 1280 x 720, headless (software renderer): through the Renderer, and the same
// quads drawn with plain SDL as the floor to compare with.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_manifest.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/manifest_format.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"

namespace {

constexpr int kSprites = 300;
constexpr int kTextures = 4;
constexpr int kTexturePx = 96;  // 0.75 units at 128 px a unit: 54 px on screen

// Position in world units with y up, rotation in degrees counter-clockwise, and an index below
// kTextures.
struct Placement {
    float x, y, rotation;
    int texture;
};

// The same scene for both sides: deterministic positions over the view, four textures.
std::vector<Placement> placements() {
    std::vector<Placement> p;
    // A fixed seed and wrapping unsigned arithmetic give the same sequence on each call, so the
    // benchmarks can call placements() separately and still draw the same scene. The low bits of
    // such a generator repeat quickly, so bits 8 to 23 are used; the result runs from 0 to 1
    // inclusive.
    unsigned s = 12345;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    // Braces evaluate left to right, which fixes the order of the three draws: x in -8.5..8.5, y
    // in -4.5..4.5, then the angle. The texture index cycles, so each texture gets 75 of the 300
    // sprites.
    for (int i = 0; i < kSprites; ++i)
        p.push_back({next() * 17.0f - 8.5f, next() * 9.0f - 4.5f, next() * 360.0f, i % kTextures});
    return p;
}

// Writes the textures (round, soft-edged blobs with alpha) and a manifest into a temp folder.
std::string makeAssets() {
    // The folder name is fixed, so later calls overwrite the same files instead of piling up new
    // folders.
    auto dir = std::filesystem::temp_directory_path() / "rs_bench_draw_sprites";
    std::filesystem::create_directories(dir / "art");
    std::string lines;
    const Uint32 colours[kTextures] = {0xE53935, 0x43A047, 0x1E88E5, 0xFDD835};
    for (int t = 0; t < kTextures; ++t) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kTexturePx, kTexturePx, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < kTexturePx; ++y) {
            for (int x = 0; x < kTexturePx; ++x) {
                // Squared distance from the middle (48, 48) decides the alpha: the corner pixel
                // (0, 0) gives 4608, not below 48 * 48 = 2304, so it is transparent, while the
                // middle gives 0 and is opaque.
                float dx = x - kTexturePx / 2.0f, dy = y - kTexturePx / 2.0f;
                bool in = dx * dx + dy * dy < (kTexturePx / 2.0f) * (kTexturePx / 2.0f);
                Uint32 c = colours[t];
                // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long
                // rather than kTexturePx. The colour is split as red, green, blue: 0xE53935
                // becomes 229, 57, 53.
                px[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, c >> 16, (c >> 8) & 0xFF, c & 0xFF, in ? 255 : 0);
            }
        }
        std::string rel = "art/blob" + std::to_string(t) + ".png";
        IMG_SavePNG(s, (dir / rel).c_str());
        SDL_FreeSurface(s);
        // The manifest line needs the size and checksum of the encoded PNG, which are known only
        // once it is saved, so the file is read back.
        std::ifstream in(dir / rel, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        lines += eng::ManifestFormat::line("sprite", "blob" + std::to_string(t), rel, bytes.size(),
                                           eng::ManifestFormat::checksum(bytes), kTexturePx, kTexturePx);
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // manifest before a caller loads it.
    std::ofstream(dir / "manifest.txt") << eng::ManifestFormat::seal(lines, kTextures);
    return dir.string();
}

void BM_RendererSprites(benchmark::State& state) {
    std::string dir = makeAssets();
    eng::AssetManifest manifest;
    std::string error;
    // Returning before the state loop is reached reports the error instead of a time.
    if (!manifest.load(dir, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::BuildTable table;
    // The scene's build function is empty; the camera and sprites are added by hand below, once
    // the renderer's textures can be asked for.
    table.add(0, "bench", [](eng::Scene&) {});
    eng::Engine engine(std::move(table));
    eng::RendererOptions o;
    o.manifest = manifest;
    auto& renderer = engine.addSystem<eng::Renderer>(std::move(o));
    engine.scenes().loadScene(0);
    engine.scenes().applyPending();
    eng::Scene& scene = engine.scenes().active();
    auto& camGo = scene.createObject("Main Camera");
    camGo.setTag("MainCamera");
    auto& cam = camGo.addComponent<eng::Camera>();
    cam.setClear(eng::Camera::Clear::SolidColor);
    int i = 0;
    for (const Placement& p : placements()) {
        auto& go = scene.createObject("s" + std::to_string(i++));
        go.transform().setPosition({p.x, p.y, 0.0f});
        go.transform().setLocalRotation(p.rotation);
        auto& sr = go.addComponent<eng::SpriteRenderer>(
            renderer.textures().sprite("blob" + std::to_string(p.texture)));
        // The order follows the texture index, which groups the sprites by texture just as the
        // plain SDL benchmarks do.
        sr.setOrderInLayer(p.texture);
    }
    scene.settle();
    // One untimed draw keeps the costs of a first frame out of the measurement.
    renderer.draw();
    for (auto _ : state) renderer.draw();
    state.counters["drawCalls"] = renderer.drawCalls();
}
BENCHMARK(BM_RendererSprites)->Unit(benchmark::kMillisecond);

// The floor: a window and renderer made the same way, the same quads pre-built per texture, one
// SDL_RenderGeometry call each (or one SDL_RenderCopyEx a sprite), clear and present.
struct PlainSdl {
    PlainSdl() {
        // The hints come before the video start and the window, since SDL reads the driver hint
        // when the video subsystem starts. The dummy driver needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        std::string dir = makeAssets();
        for (int t = 0; t < kTextures; ++t) {
            std::string path = dir + "/art/blob" + std::to_string(t) + ".png";
            SDL_Surface* s = IMG_Load(path.c_str());
            textures[t] = SDL_CreateTextureFromSurface(renderer, s);
            SDL_SetTextureBlendMode(textures[t], SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    ~PlainSdl() {
        // Textures go before their renderer, because SDL_DestroyRenderer frees the textures that
        // still belong to it and their pointers would then dangle.
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* textures[kTextures] = {};
};

constexpr float kPpu = 72.0f;  // 720 px for 10 units
constexpr float kSide = kTexturePx / 128.0f * kPpu;

void BM_PlainSdlGeometry(benchmark::State& state) {
    PlainSdl sdl;
    // Vertices and indices are gathered per texture because one SDL_RenderGeometry call takes a
    // single texture. They are built before the loop, so only the drawing is timed.
    std::vector<SDL_Vertex> verts[kTextures];
    std::vector<int> idx[kTextures];
    for (const Placement& p : placements()) {
        // World to screen: the origin lands at (640, 360) and y flips, so the point (1, 2) becomes
        // (712, 216).
        float cx = 640 + p.x * kPpu, cy = 360 - p.y * kPpu;
        float r = p.rotation * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r), h = kSide / 2;
        // Corners run from bottom left, counter-clockwise with y up. v is 1 at the bottom because
        // texture rows count downward.
        const float lx[4] = {-h, h, h, -h}, ly[4] = {-h, -h, h, h}, u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
        int base = static_cast<int>(verts[p.texture].size());
        for (int k = 0; k < 4; ++k) {
            // The corner is turned counter-clockwise with y up, and only then is its y subtracted
            // from cy; flipping first would reverse the rotation.
            verts[p.texture].push_back({{cx + lx[k] * c - ly[k] * s, cy - (lx[k] * s + ly[k] * c)},
                                        {255, 255, 255, 255},
                                        {u[k], v[k]}});
        }
        // Two triangles share the diagonal 0-2. base is the vertex count before this quad, so the
        // third quad of a texture has base 8 and indices 8, 9, 10, 8, 10, 11.
        for (int k : {0, 1, 2, 0, 2, 3}) idx[p.texture].push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        SDL_SetRenderDrawColor(sdl.renderer, 49, 77, 121, 255);
        SDL_RenderFillRect(sdl.renderer, nullptr);
        for (int t = 0; t < kTextures; ++t) {
            SDL_RenderGeometry(sdl.renderer, sdl.textures[t], verts[t].data(),
                               static_cast<int>(verts[t].size()), idx[t].data(),
                               static_cast<int>(idx[t].size()));
        }
        SDL_RenderPresent(sdl.renderer);
    }
}
BENCHMARK(BM_PlainSdlGeometry)->Unit(benchmark::kMillisecond);

void BM_PlainSdlCopyEx(benchmark::State& state) {
    PlainSdl sdl;
    std::vector<Placement> ps = placements();
    // Sorting by texture avoids switching textures between sprites. Being stable, it keeps the
    // order within a texture, so overlapping sprites stack as in the geometry benchmark.
    std::stable_sort(ps.begin(), ps.end(),
                     [](const Placement& a, const Placement& b) { return a.texture < b.texture; });
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        SDL_SetRenderDrawColor(sdl.renderer, 49, 77, 121, 255);
        SDL_RenderFillRect(sdl.renderer, nullptr);
        for (const Placement& p : ps) {
            // The rectangle is placed by its top left corner, half of the 54 px side from the
            // centre: a sprite at the origin gets (613, 333, 54, 54).
            SDL_FRect dst{640 + p.x * kPpu - kSide / 2, 360 - p.y * kPpu - kSide / 2, kSide, kSide};
            // SDL turns clockwise for positive angles, hence the minus sign; the null centre means
            // turning about the middle of dst.
            SDL_RenderCopyExF(sdl.renderer, sdl.textures[p.texture], nullptr, &dst, -p.rotation, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderPresent(sdl.renderer);
    }
}
BENCHMARK(BM_PlainSdlCopyEx)->Unit(benchmark::kMillisecond);

}  // namespace

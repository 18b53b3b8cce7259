/*
 * Gives render tests real asset files, an engine that draws without a window, and a way to read
 * the drawn pixels back. A test fills an AssetDir, where each file added also adds a manifest
 * line, then passes manifest() to a RenderWorld, builds its scene and calls screenshotOf to get a
 * Picture. Assets have to be added before manifest() is called, as it holds only the lines
 * gathered so far. The AssetDir should be declared before the RenderWorld, since its destructor
 * deletes the folder.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/asset_manifest.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/manifest_format.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace eng::test {

// A throwaway asset folder: pictures made on the fly, the system's DejaVu font, a real manifest.
class AssetDir {
  public:
    AssetDir() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // several folders within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("rs_render_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_ / "art");
    }
    ~AssetDir() { std::filesystem::remove_all(dir_); }

    // A picture split into a left and a right colour (0xRRGGBB), w x h pixels.
    void picture(const std::string& name, int w, int h, Uint32 left, Uint32 right,
                 const std::string& kind = "sprite") {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // The right part takes what the halving leaves over, so an odd width is still fully
        // covered: 5 pixels split into 2 and 3.
        SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
        SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left >> 16, (left >> 8) & 0xFF, left & 0xFF, 255));
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right >> 16, (right >> 8) & 0xFF, right & 0xFF, 255));
        std::string rel = "art/" + name + ".png";
        IMG_SavePNG(s, (dir_ / rel).c_str());
        SDL_FreeSurface(s);
        // Comes after the save because line() reads the finished file back for its size and
        // checksum.
        line(kind, name, rel, w, h);
    }
    // Writes the bytes as they are under a .png name. Size and checksum come from those bytes, so
    // the manifest matches the file even if it holds no picture; the 4 x 4 is stated whatever the
    // content.
    void raw(const std::string& name, const std::string& bytes) {
        std::string rel = "art/" + name + ".png";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before line() reads them.
        std::ofstream(dir_ / rel, std::ios::binary) << bytes;
        line("sprite", name, rel, 4, 4);
    }
    void font() {
        // Throws if the system has no such font, which fails the test at this point.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", dir_ / "font.ttf");
        line("font", "dejavu", "font.ttf", 0, 0);
    }
    AssetManifest manifest() {
        std::ofstream(dir_ / "manifest.txt", std::ios::trunc) << ManifestFormat::seal(lines_, count_);
        AssetManifest m;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
        EXPECT_TRUE(m.load(dir_.string(), &error)) << error;
        return m;
    }
    std::string path(const std::string& file) const { return (dir_ / file).string(); }

  private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    void line(const std::string& kind, const std::string& name, const std::string& rel, int w, int h) {
        std::ifstream in(dir_ / rel, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        lines_ += ManifestFormat::line(kind, name, rel, bytes.size(), ManifestFormat::checksum(bytes), w, h);
        ++count_;
    }
    std::filesystem::path dir_;
    std::string lines_;
    int count_ = 0;
};

// An engine with a headless Renderer and one empty scene, live; `firstScene` is the build index whose
// known pictures the renderer reads ahead as it opens (none by default).
struct RenderWorld {
    explicit RenderWorld(AssetManifest m, int w = 1280, int h = 720, bool blits = true, int firstScene = -1) {
        BuildTable t;
        t.add(0, "test", [](Scene&) {});
        engine = std::make_unique<Engine>(std::move(t));
        RendererOptions o;
        o.headless = true;
        o.width = w;
        o.height = h;
        // The manifest is moved along into the renderer's options, so m is empty-handed from here
        // on.
        o.manifest = std::move(m);
        o.softwareBlits = blits;
        o.firstScene = firstScene;
        renderer = &engine->addSystem<Renderer>(std::move(o));
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
    }
    ~RenderWorld() {
        // The engine goes first, which leaves the renderer pointer dangling; then the static
        // window size is put back, as a test may have asked for another.
        engine.reset();
        Screen::setSize(1280, 720);
    }
    Scene& scene() { return engine->scenes().active(); }
    // Can be called more than once; each call adds another object with the same name and tag. The
    // solid blue background makes uncovered pixels read 0x0000FF.
    Camera& camera(float size = 5.0f, Vec2 at = {}) {
        GameObject& go = scene().createObject("Main Camera");
        go.setTag("MainCamera");
        go.transform().setPosition({at.x, at.y, -10.0f});
        auto& c = go.addComponent<Camera>();
        c.setOrthographicSize(size);
        c.setClear(Camera::Clear::SolidColor);
        c.setBackgroundColor(Color::hex(0x0000FF));
        scene().settle();
        return c;
    }
    void frame() { engine->frame(1.0f / 60.0f); }

    std::unique_ptr<Engine> engine;
    // Owned by the engine and valid only as long as it is.
    Renderer* renderer = nullptr;
};

// Reads a PNG back as ARGB8888 for pixel checks.
class Picture {
  public:
    explicit Picture(const std::string& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        // If loading fails the surface stays null, which SDL_FreeSurface accepts. Check ok()
        // before asking for sizes or pixels, as those read the surface directly.
        if (s) surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // 0xRRGGBB at a pixel.
    Uint32 rgb(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width * 4. The mask drops alpha, the
        // top byte of the packed value; x and y must lie inside the picture.
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// The frame `w` draws now, written into `assets`' folder and read back.
inline Picture screenshotOf(RenderWorld& w, AssetDir& assets) {
    // Each shot overwrites the one before, but an earlier Picture keeps its own pixels in memory.
    std::string file = assets.path("shot.png"), error;
    EXPECT_TRUE(w.renderer->screenshot(file, &error)) << error;
    return Picture(file);
}

}  // namespace eng::test

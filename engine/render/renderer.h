#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_manifest.h"
#include "engine/core/engine_system.h"
#include "engine/render/rect.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Camera;
struct DrawRecorder;
class Drawable;
class GameObject;
class Overlay;
struct Seen;
class SpriteBatch;
class TextCache;
class TextureStore;

struct RendererOptions {
    // Headless: SDL's dummy video driver and the software renderer; nothing is shown.
    bool headless = true;
    int width = 1280;  // window pixels
    int height = 720;
    std::string title = "Rescue Squad";
    bool vsync = true;
    // On the software renderer, sprites go one blit each (about 3x faster there than its triangles);
    // false keeps the batched geometry everywhere.
    bool softwareBlits = true;
    // Where pictures and the font come from (copied). Empty: every sprite is a placeholder, no text.
    AssetManifest manifest;
    // The build index of the scene that opens first, or -1: its known pictures are decoded while the
    // window opens.
    int firstScene = -1;
};

// Draws the frame: every active camera (by depth) shows the sky and the world's Drawables sorted by
// sorting layer, order in layer and creation; then the overlays (interface canvases) over the view.
// The view is the largest 16:9 rectangle of the window; the rest is black bars (see Screen).
class Renderer : public EngineSystem {
  public:
    explicit Renderer(RendererOptions options);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the window or the renderer could not be made; error() says why.
    bool ok() const { return sdlRenderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void draw() override;
    // Pictures go with their scene unless the next one is known to use them (see TextureStore).
    void sceneLoading(int buildIndex) override;
    // The next scene's known pictures are decoded a few each frame, in afterUpdate.
    void scenePreload(int buildIndex) override;
    void afterUpdate(float dt, float unscaledDt) override;
    // Draws the current state and writes it as a PNG (the whole window). False with a reason on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);

    // Sorting layers in drawing order: "Default", "Work", "Drag", then those added, then unknown names.
    static void addSortingLayer(std::string_view name);
    static int sortingLayerIndex(std::string_view name);
    static const std::vector<std::string>& sortingLayers();

    // The on-screen rectangle of an object's interface rectangle (through the resolver the interface
    // module installs) or of its Drawable's world bounds through the main camera. False when it has none.
    bool screenRect(GameObject& go, Rect& out) const;
    // What the frame would draw now, in drawing order (the last drawn is on top), without drawing it:
    // every camera's sprites by sorting layer, order and creation, then the interface's. `out` is
    // cleared first. Masks are not applied (a masked picture counts whole).
    void look(std::vector<Seen>& out);
    // A world box through the main camera; false without a camera.
    static bool worldBoundsToScreen(float minX, float minY, float maxX, float maxY, Rect& out);
    using RectResolver = std::function<bool(GameObject&, Rect&)>;
    static void setRectResolver(RectResolver r);

    TextureStore& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }
    const AssetManifest& manifest() const { return options_.manifest; }
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
    // Draw only every n-th frame; 0 draws none (headless runs). Screenshots always draw the current
    // state, so what they show never depends on this. 1 (the default): all.
    void setDrawEvery(int n) { drawEvery_ = n < 0 ? 0 : n; }
    // SDL_RenderGeometry calls of the last frame.
    int drawCalls() const { return lastDrawCalls_; }
    // While set, frames are also written call by call into `r` (engine/render/draw_recorder.h;
    // benchmarks replay them through plain SDL). Null stops.
    void setRecorder(DrawRecorder* r);

    // Registration, driven by Drawable and Overlay owners.
    void addDrawable(Drawable& d);
    void removeDrawable(Drawable& d);
    void addOverlay(Overlay& o);
    void removeOverlay(Overlay& o);

  private:
    struct Sorted {
        int layer;
        int order;
        unsigned long serial;
        Drawable* drawable;
    };
    bool openWindow();
    void renderFrame();
    void drawMasked(Drawable& d, const Camera& cam, const Rect& cameraClip);

    RendererOptions options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteBatch> batch_;
    std::vector<Drawable*> drawables_;
    // sorted_ filled with every drawable by sorting layer, order in layer and creation: the drawing order.
    void sortDrawables();
    std::vector<Sorted> sorted_;
    std::vector<Overlay*> overlays_;
    std::vector<Overlay*> overlayOrder_;
    int lastDrawCalls_ = 0;
    int drawEvery_ = 1;
    long frameCounter_ = 0;
};

}  // namespace eng

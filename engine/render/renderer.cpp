/*
 * Turns the registered drawables and overlays into a frame, a PNG or a list of what would be seen.
 * Startup decodes pictures on a worker while the window opens, then uploads them once the SDL
 * renderer exists. renderFrame() sorts the drawables, walks that list for each visible camera
 * through one shared batch, then draws the overlays; draw() and screenshot() call it and present
 * afterwards. look() follows the same route with a recording context instead of the batch. Sorting
 * layers and the rect resolver are shared by all renderers, and registered objects are held by
 * bare pointer, so they must be removed before they are destroyed.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>

#include "engine/core/game_object.h"
#include "engine/core/printable.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/sight.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_store.h"

namespace eng {

namespace {
// Built on first use, so layers can be added even during static initialisation elsewhere.
std::vector<std::string>& layerList() {
    static std::vector<std::string> layers{"Default", "Work", "Drag"};
    return layers;
}

Renderer::RectResolver& rectResolver() {
    static Renderer::RectResolver r;
    return r;
}

// The first manifest entry of kind "font" wins; an empty path means there is none.
std::string fontPath(const AssetManifest& m) {
    for (const AssetManifest::Entry& e : m.entries()) {
        if (e.kind == "font") return m.fullPath(e);
    }
    return {};
}

// World rectangle to screen pixels under `cam`.
Rect toScreen(const Camera& cam, const Rect& world) {
    return cam.worldToScreenRect(world.x, world.y, world.x + world.w, world.y + world.h);
}
}  // namespace

// An index below the list's size means the name is already there, so adding a layer twice keeps
// its first place.
void Renderer::addSortingLayer(std::string_view name) {
    if (sortingLayerIndex(name) < static_cast<int>(layerList().size())) return;
    layerList().emplace_back(name);
}

// An unknown name gets the list's size, one past the last layer: with the three built-in layers
// that is 3. Unknown names thus share one index on top of everything and are ordered among
// themselves by order in layer and serial.
int Renderer::sortingLayerIndex(std::string_view name) {
    const auto& l = layerList();
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] == name) return static_cast<int>(i);
    }
    return static_cast<int>(l.size());
}

const std::vector<std::string>& Renderer::sortingLayers() {
    return layerList();
}

// Replaces the previous resolver; an empty function removes it, since screenRect() tests for one
// before calling.
void Renderer::setRectResolver(RectResolver r) {
    rectResolver() = std::move(r);
}

// On failure this leaves whatever was already made in the members; the destructor releases it.
bool Renderer::openWindow() {
    if (options_.headless) {
        // SDL reads the driver hint when video starts, so it has to be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        std::fprintf(stderr, "rescue-squad: %s\n", error_.c_str());
        return false;
    }
    // Set only after a successful start, so the destructor's SDL_QuitSubSystem matches exactly one
    // init.
    videoStarted_ = true;
    Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        std::fprintf(stderr, "rescue-squad: %s\n", error_.c_str());
        return false;
    }
    if (options_.headless) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        Uint32 rf = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, rf);
        if (!sdlRenderer_) {
            std::fprintf(stderr, "rescue-squad: no accelerated renderer (%s); drawing in software\n",
                         SDL_GetError());
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!sdlRenderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        std::fprintf(stderr, "rescue-squad: %s\n", error_.c_str());
        return false;
    }
    return true;
}

Renderer::Renderer(RendererOptions options) : options_(std::move(options)) {
    // The first scene's known pictures are read and decoded on a worker while the window and the
    // renderer are made (the slow part of starting in a window); they are uploaded once it exists.
    auto store = std::make_unique<TextureStore>(nullptr, options_.manifest);
    // Stays invalid when no first scene is given, which is what the valid() test below relies on.
    std::future<void> reading;
    if (options_.firstScene >= 0) {
        // Pictures are decoded at the size they are drawn at on this screen: the asked-for size stands
        // in for the window's until it exists (a picture read for another size is read again).
        if (options_.width > 0 && options_.height > 0) Screen::setSize(options_.width, options_.height);
        store->prefetch(options_.firstScene);
        TextureStore* s = store.get();
        reading = platform::inBackground([s] {
            s->readQueued();
            SDL_TLSCleanup();  // a failed decode's message, kept by SDL for this thread it did not start
        });
    }
    const bool opened = openWindow();
    // Waited for even when the window failed: the worker reaches the store through a raw pointer,
    // and the early return destroys the store. It must also be finished before attachRenderer()
    // and uploadRead() work on the same store.
    if (reading.valid()) reading.get();
    if (!opened) return;
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    // The output can differ from the size asked for, so Screen is set again from the real one; the
    // requested size remains if the query fails.
    int w = options_.width, h = options_.height;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen::setSize(w, h);
    // The store was made with a null renderer, so it needs this one before anything can be
    // uploaded.
    store->attachRenderer(sdlRenderer_);
    store->uploadRead();
    textures_ = std::move(store);
    texts_ = std::make_unique<TextCache>(sdlRenderer_, fontPath(options_.manifest));
    batch_ = std::make_unique<SpriteBatch>(sdlRenderer_, options_.softwareBlits);
    drawables_.reserve(1024);
    sorted_.reserve(1024);
    overlays_.reserve(16);
    overlayOrder_.reserve(16);
}

// The batch, texts and textures were given the SDL renderer, so they go while it still exists; the
// renderer goes before its window, and the window before the video subsystem. Each step is guarded
// because a failed openWindow() leaves some of them unmade.
Renderer::~Renderer() {
    batch_.reset();
    texts_.reset();
    textures_.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// There is no duplicate check: an object added twice is drawn twice, and removeDrawable() takes
// out one entry per call.
void Renderer::addDrawable(Drawable& d) {
    drawables_.push_back(&d);
}

void Renderer::removeDrawable(Drawable& d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), &d);
    if (it != drawables_.end()) drawables_.erase(it);
}

void Renderer::addOverlay(Overlay& o) {
    if (std::find(overlays_.begin(), overlays_.end(), &o) == overlays_.end()) overlays_.push_back(&o);
}

void Renderer::removeOverlay(Overlay& o) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &o), overlays_.end());
}

// Draws d once for each rectangle where it may show, with the clip narrowed to that rectangle. The
// caller has already set the clip to the camera's, and each path that changes it puts it back, or
// the drawables that follow would be cut too.
void Renderer::drawMasked(Drawable& d, const Camera& cam, const Rect& clip) {
    int n = SpriteMask::activeCount();
    if (d.maskInteraction() == MaskInteraction::VisibleInsideMask) {
        // Outside every mask nothing shows.
        for (int i = 0; i < n; ++i) {
            Rect r = Rect::intersect(toScreen(cam, SpriteMask::active(i)->worldRect()), clip);
            if (r.empty()) continue;
            batch_->setClip(r);
            d.draw(*batch_);
        }
        batch_->setClip(clip);
        return;
    }
    // VisibleOutsideMask: the first mask that meets the sprite cuts it; the four rectangles around the
    // mask make up "outside".
    const SpriteMask* mask = nullptr;
    float x0, y0, x1, y1;
    bool hasBounds = d.worldBounds(x0, y0, x1, y1);
    for (int i = 0; i < n && !mask; ++i) {
        Rect w = SpriteMask::active(i)->worldRect();
        // A drawable without bounds counts as meeting the first mask, and its unset x0..y1 are
        // never read. The comparisons are strict, so a mask that only touches the sprite's edge
        // does not cut it.
        if (!hasBounds || (w.x < x1 && w.x + w.w > x0 && w.y < y1 && w.y + w.h > y0))
            mask = SpriteMask::active(i);
    }
    if (!mask) {
        d.draw(*batch_);
        return;
    }
    Rect m = toScreen(cam, mask->worldRect());
    // The four do not overlap, so a translucent sprite is not blended twice. With a 1280 x 720
    // clip and a mask at (400, 200) of 300 x 100: above is 1280 x 200, below starts at y 300 and
    // is 420 high, left is 400 x 100, right starts at x 700 and is 580 wide.
    const Rect around[4] = {
        {clip.x, clip.y, clip.w, m.y - clip.y},                      // above
        {clip.x, m.y + m.h, clip.w, clip.y + clip.h - (m.y + m.h)},  // below
        {clip.x, m.y, m.x - clip.x, m.h},                            // left
        {m.x + m.w, m.y, clip.x + clip.w - (m.x + m.w), m.h},        // right
    };
    for (const Rect& a : around) {
        // A mask reaching past the clip gives a negative width or height above; the intersection
        // turns that into an empty rectangle, which is skipped.
        Rect r = Rect::intersect(a, clip);
        if (r.empty()) continue;
        batch_->setClip(r);
        d.draw(*batch_);
    }
    batch_->setClip(clip);
}

// Leaves the finished frame in the back buffer without presenting it, so screenshot() can read the
// pixels first.
void Renderer::renderFrame() {
    if (!ok()) return;
    int w = 0, h = 0;
    // Asked for every frame, so a resized window is picked up before any camera or overlay
    // computes its rectangle.
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen::setSize(w, h);
    SDL_RenderSetClipRect(sdlRenderer_, nullptr);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    batch_->resetStats();

    // Sorted once here; the cameras below all walk the same list.
    sortDrawables();

    const Rect view = Screen::viewRect();
    const Sky* sky = Sky::current();
    for (int ci = 0; ci < Camera::activeCount(); ++ci) {
        Camera& cam = *Camera::active(ci);
        Rect full = cam.pixelRect();
        Rect clip = Rect::intersect(full, view);
        if (clip.empty()) continue;
        batch_->setTransform(1.0f, 1.0f, 0.0f, 0.0f);
        batch_->setClip(clip);
        // A Sky camera without a current sky falls through to the plain background colour.
        // Clear::Nothing fills nothing, so what earlier cameras drew stays visible beneath.
        if (cam.clear() == Camera::Clear::Sky && sky) {
            // The gradient spans the camera's whole viewport, not just the visible part.
            batch_->fillScreenRect(full, sky->material().top, sky->material().bottom);
        } else if (cam.clear() != Camera::Clear::Nothing) {
            batch_->fillScreenRect(full, cam.backgroundColor(), cam.backgroundColor());
        }
        float ppu = cam.pixelsPerUnit();
        Vec3 c = cam.transform().position();
        // Puts the camera's position at the centre of its viewport and turns y over, as world y
        // goes up and screen y down. With a 1280 x 720 viewport, 100 pixels per unit and the
        // camera at (2, 1), the offsets are 440 and 460, so world (3, 2) lands at (740, 260), 100
        // pixels right of and above the centre.
        batch_->setTransform(ppu, -ppu, full.x + full.w * 0.5f - c.x * ppu,
                             full.y + full.h * 0.5f + c.y * ppu);
        // What lies wholly outside the camera's view is not drawn: the software renderer turns and scales
        // a sprite whole even when none of it lands on screen.
        Vec2 half = cam.worldHalfExtents();
        for (const Sorted& s : sorted_) {
            float x0, y0, x1, y1;
            // A drawable that reports no bounds is not skipped. With the camera at x 2 and a half
            // width of 6.4, a box starting at x 8.5 is left out, while one starting at 8.4 or less
            // can still be drawn.
            if (s.drawable->worldBounds(x0, y0, x1, y1) &&
                (x1 < c.x - half.x || x0 > c.x + half.x || y1 < c.y - half.y || y0 > c.y + half.y)) {
                continue;
            }
            if (s.drawable->maskInteraction() == MaskInteraction::None) {
                s.drawable->draw(*batch_);
            } else {
                drawMasked(*s.drawable, cam, clip);
            }
        }
        // Queued quads go out before the next camera or overlay is set up, so each pass lands on
        // top of the one before.
        batch_->flush();
    }

    // By order, then as added: an insertion sort, stable like std::stable_sort but without its
    // per-call buffer; there are only a few overlays.
    overlayOrder_.assign(overlays_.begin(), overlays_.end());
    for (size_t i = 1; i < overlayOrder_.size(); ++i) {
        Overlay* o = overlayOrder_[i];
        size_t j = i;
        // The strict comparison keeps ties as added: orders 5, 2, 5 become 2, 5, 5 with the first
        // 5 still ahead of the second.
        for (; j > 0 && overlayOrder_[j - 1]->overlayOrder() > o->overlayOrder(); --j) {
            overlayOrder_[j] = overlayOrder_[j - 1];
        }
        overlayOrder_[j] = o;
    }
    for (Overlay* o : overlayOrder_) {
        // The reference height spans the guaranteed 16:9 area, as Canvas::scaleFactor() has it.
        float scale = Screen::guaranteedRect().h / o->referenceHeight();
        batch_->setClip(view);
        // Overlay coordinates start at the window's centre with y up. In a 1280 x 720 window with
        // a reference height of 1080 the scale is 2/3, so y 540 lands on the top edge.
        batch_->setTransform(scale, -scale, view.x + view.w * 0.5f, view.y + view.h * 0.5f);
        o->drawOverlay(*batch_);
        batch_->flush();
    }
    SDL_RenderSetClipRect(sdlRenderer_, nullptr);
    lastDrawCalls_ = batch_->drawCalls();
}

// Layer names are looked up on each call, so a layer added later takes effect at the next sort.
void Renderer::sortDrawables() {
    sorted_.clear();
    for (Drawable* d : drawables_) {
        sorted_.push_back({sortingLayerIndex(d->sortingLayer()), d->orderInLayer(), d->serial(), d});
    }
    // std::sort does not keep ties in place; the serial settles them, so equal drawables cannot
    // swap between frames and flicker. Order 5 in "Default" still comes before order 0 in "Work",
    // because the layer is compared first.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
}

// Repeats renderFrame()'s clips, transforms and order, so the two must be changed together. It
// refreshes Screen and reuses sorted_ and overlayOrder_, which renderFrame() refills for itself.
// Without a renderer, `out` is left empty.
void Renderer::look(std::vector<Seen>& out) {
    out.clear();
    if (!ok()) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen::setSize(w, h);
    sortDrawables();
    SightContext sight(out);
    const Rect view = Screen::viewRect();
    for (int ci = 0; ci < Camera::activeCount(); ++ci) {
        Camera& cam = *Camera::active(ci);
        Rect full = cam.pixelRect();
        Rect clip = Rect::intersect(full, view);
        if (clip.empty()) continue;
        sight.setClip(clip);
        float ppu = cam.pixelsPerUnit();
        Vec3 c = cam.transform().position();
        sight.setTransform(ppu, -ppu, full.x + full.w * 0.5f - c.x * ppu, full.y + full.h * 0.5f + c.y * ppu);
        // No bounds test is needed here: SightContext drops a sprite whose box falls outside the
        // clip.
        for (const Sorted& s : sorted_) {
            sight.setDrawer(s.drawable, false);
            s.drawable->draw(sight);
        }
    }
    overlayOrder_.assign(overlays_.begin(), overlays_.end());
    std::stable_sort(overlayOrder_.begin(), overlayOrder_.end(),
                     [](Overlay* a, Overlay* b) { return a->overlayOrder() < b->overlayOrder(); });
    // Overlay sprites carry no drawable and are marked as interface instead.
    sight.setDrawer(nullptr, true);
    for (Overlay* o : overlayOrder_) {
        float scale = Screen::guaranteedRect().h / o->referenceHeight();
        sight.setClip(view);
        sight.setTransform(scale, -scale, view.x + view.w * 0.5f, view.y + view.h * 0.5f);
        o->drawOverlay(sight);
    }
}

// Does nothing when the window or renderer could not be made, since there is no batch then; the
// scene hooks below check textures_ for the same reason.
void Renderer::setRecorder(DrawRecorder* r) {
    if (batch_) batch_->setRecorder(r);
}

void Renderer::sceneLoading(int buildIndex) {
    if (textures_) textures_->beginScene(buildIndex);
}

void Renderer::scenePreload(int buildIndex) {
    if (textures_) textures_->prefetch(buildIndex);
}

void Renderer::afterUpdate(float, float) {
    // A slice of a frame at 60 Hz: the loading scene keeps moving while the next scene's pictures come in.
    if (textures_) textures_->decodeQueued(6.0);
}

// With drawEvery_ at 3, calls 0, 3 and 6 draw and those between return early. The counter moves
// only when the value is above 1.
void Renderer::draw() {
    if (!ok()) return;
    // Nobody sees a headless frame: those runs draw what their screenshots ask for, or one in `drawEvery_`.
    if (drawEvery_ == 0 || (drawEvery_ > 1 && (frameCounter_++ % drawEvery_) != 0)) return;
    renderFrame();
    SDL_RenderPresent(sdlRenderer_);
    // screenshot() does not make this call, so only frames drawn here end a frame for the text
    // cache.
    texts_->endFrame();
}

// Renders afresh whatever drawEvery_ says and leaves the frame counter alone. A null `error` is
// allowed.
bool Renderer::screenshot(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!ok()) return fail("no renderer: " + error_);
    renderFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return fail(std::string("cannot make a picture: ") + SDL_GetError());
    // Pixels are read before the present: afterwards the back buffer is undefined.
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return fail(std::string("cannot read the frame: ") + SDL_GetError());
    }
    // The file is ours to close: a full disk often shows only when the buffered tail is written.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Holds the first failure; the later steps still run for cleanup but do not overwrite it.
    // errno is read straight after fopen, before another call can change it.
    std::string why = file ? "" : std::strerror(errno);
    if (file) {
        // SDL_FALSE keeps SDL_RWclose from closing the file, and the 0 passed to IMG_SavePNG_RW
        // keeps it from closing rw, so each is closed exactly once below.
        SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
        if (!rw || IMG_SavePNG_RW(s, rw, 0) != 0)
            why = std::string("the PNG was not written: ") + IMG_GetError();
        if (rw) SDL_RWclose(rw);
        if (std::fflush(file) != 0 && why.empty()) why = std::strerror(errno);
        if (std::ferror(file) && why.empty()) why = "a write failed";
        if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
    }
    SDL_FreeSurface(s);
    // The pixels are already copied into the surface, so the frame is presented even when writing
    // the file failed.
    SDL_RenderPresent(sdlRenderer_);
    if (!why.empty()) return fail("cannot write " + printable(path) + ": " + why);
    return true;
}

// `out` is left untouched when there is no main camera.
bool Renderer::worldBoundsToScreen(float minX, float minY, float maxX, float maxY, Rect& out) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = cam->worldToScreenRect(minX, minY, maxX, maxY);
    return true;
}

// The resolver's answer wins; otherwise the object's drawables are joined into one world box.
// Boxes (0, 0)-(2, 1) and (1, -1)-(3, 0.5) give (0, -1)-(3, 1).
bool Renderer::screenRect(GameObject& go, Rect& out) const {
    if (rectResolver() && rectResolver()(go, out)) return true;
    std::vector<Drawable*> found;
    go.getComponents<Drawable>(found);
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (Drawable* d : found) {
        float a, b, c, e;
        if (!d->worldBounds(a, b, c, e)) continue;
        // The first box starts the union; growing from the zeros would pull the world origin into
        // it.
        if (!any) {
            x0 = a, y0 = b, x1 = c, y1 = e;
            any = true;
        } else {
            x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, e);
        }
    }
    return any && worldBoundsToScreen(x0, y0, x1, y1, out);
}

}  // namespace eng

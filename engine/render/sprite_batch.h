#pragma once

// Internal to the render module: the SDL side of RenderContext. Game code never includes this header.

#include <SDL.h>

#include <vector>

#include "engine/render/draw_recorder.h"
#include "engine/render/rect.h"
#include "engine/render/render_context.h"

namespace eng {

struct Texture;

// Collects quads and polygons in SDL_Vertex form and sends every run that shares a texture (and a clip
// rectangle) to SDL_RenderGeometry in one call. On the software renderer sprites are blitted instead.
// Coordinates go through an affine map screen = (x * scaleX + offsetX, y * scaleY + offsetY), set per camera
// or canvas.
class SpriteBatch : public RenderContext {
  public:
    // `allowBlits`: blit sprites when the renderer is the software one.
    SpriteBatch(SDL_Renderer* renderer, bool allowBlits);

    // Maps world units to screen pixels; flushes what was queued under the previous map.
    void setTransform(float scaleX, float scaleY, float offsetX, float offsetY);
    // Clips to a screen rectangle (empty: draws nothing). Flushes first.
    void setClip(const Rect& r);
    void flush();

    void drawSprite(const SpriteDraw& d) override;
    void drawPolygon(std::span<const Vec2> points, Color color) override;
    void drawLine(std::span<const Vec2> points, float width, Color color) override;
    // A rectangle in screen pixels with a colour per corner (sky gradients, fades, bars).
    void fillScreenRect(const Rect& r, Color top, Color bottom);

    // SDL_RenderGeometry calls made since the last reset (batching checks and the benchmark).
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }
    // While set, every SDL drawing call is also written to `r` (benchmarks).
    void setRecorder(DrawRecorder* r) { recorder_ = r; }

  private:
    void use(SDL_Texture* t);
    void quad(SDL_Texture* tex, const Vec2 corners[4], const float u[4], const float v[4], SDL_Color c);
    void blit(const Texture& tex, Vec2 centre, float w, float h, const SDL_Rect& src, float angle, bool flipH,
              bool flipV, SDL_Color c);
    Vec2 map(Vec2 p) const { return {p.x * sx_ + tx_, p.y * sy_ + ty_}; }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float sx_ = 1.0f, sy_ = 1.0f, tx_ = 0.0f, ty_ = 0.0f;
    bool clipEmpty_ = false;
    bool blitSprites_ = false;
    int drawCalls_ = 0;
    DrawRecorder* recorder_ = nullptr;
};

}  // namespace eng

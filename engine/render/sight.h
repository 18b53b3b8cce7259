#pragma once

#include <span>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/rect.h"
#include "engine/render/render_context.h"

namespace eng {

struct Texture;

// One picture as the frame would draw it: what a player looking at the screen can know of it.
struct Seen {
    const Texture* picture = nullptr;
    // Screen pixels of the picture's top-left corner and of one step along its width and its height
    // (a parallelogram: turns and mirrors included). at() maps a point of the picture file.
    Vec2 origin, across, down;
    // Its bounding box on screen, cut to the part of the view it was drawn in.
    Rect box;
    float alpha = 1.0f;
    // The world Drawable that drew it (identity only, to follow it from one look to the next), or null
    // for interface pictures.
    const void* drawer = nullptr;
    bool interface = false;

    // The screen point of (u, v) of the picture, each 0..1 from the picture's top left.
    Vec2 at(float u, float v) const {
        return {origin.x + across.x * u + down.x * v, origin.y + across.y * u + down.y * v};
    }
    // Whether screen point p lies on the picture's quad (its rectangle as drawn, clear pixels included).
    bool covers(Vec2 p) const;
};

// A RenderContext that draws nothing: it notes each sprite into a list, in drawing order, under the
// same map and clip the sprite batch would use. Renderer::look drives it.
class SightContext : public RenderContext {
  public:
    explicit SightContext(std::vector<Seen>& out) : out_(out) {}
    void setTransform(float scaleX, float scaleY, float offsetX, float offsetY) {
        sx_ = scaleX, sy_ = scaleY, tx_ = offsetX, ty_ = offsetY;
    }
    void setClip(const Rect& r) { clip_ = r; }
    void setDrawer(const void* d, bool interface) { drawer_ = d, interface_ = interface; }

    void drawSprite(const SpriteDraw& d) override;
    void drawPolygon(std::span<const Vec2>, Color) override {}
    void drawLine(std::span<const Vec2>, float, Color) override {}

  private:
    Vec2 map(Vec2 p) const { return {p.x * sx_ + tx_, p.y * sy_ + ty_}; }
    std::vector<Seen>& out_;
    float sx_ = 1.0f, sy_ = 1.0f, tx_ = 0.0f, ty_ = 0.0f;
    Rect clip_;
    const void* drawer_ = nullptr;
    bool interface_ = false;
};

}  // namespace eng

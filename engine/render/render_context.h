#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace eng {

struct Sprite;

// A placed, rotated, scaled quad in world units.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Vec2 position;           // world position of the sprite's pivot
    float rotation = 0.0f;   // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};  // negative mirrors
    Color color;
    bool flipX = false;
    bool flipY = false;
    // Size override in world units (0: the sprite's own size times scale).
    Vec2 size{0.0f, 0.0f};
    // Texture offset in texture widths/heights for scrolling backgrounds (wraps).
    Vec2 uvOffset{0.0f, 0.0f};
    // The part of the picture to show, 0..1 from its bottom left (gauges fill with it); the quad
    // shrinks with it, so a half-filled bar covers half its full size.
    Vec2 cropMin{0.0f, 0.0f};
    Vec2 cropMax{1.0f, 1.0f};
    // Replaces the sprite's own pivot (0..1 from the bottom left) when x >= 0: interface rectangles
    // place pictures by their centre.
    Vec2 pivot{-1.0f, -1.0f};
};

// What a Drawable draws with during Renderer::draw. Coordinates are world units; the context applies
// the camera. Batches quads internally; no allocation per call once warmed up.
class RenderContext {
  public:
    virtual ~RenderContext() = default;
    virtual void drawSprite(const SpriteDraw& d) = 0;
    // A solid or transparent filled convex polygon.
    virtual void drawPolygon(std::span<const Vec2> points, Color color) = 0;
    // A polyline of the given world width.
    virtual void drawLine(std::span<const Vec2> points, float width, Color color) = 0;
};

}  // namespace eng

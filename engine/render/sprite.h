#pragma once

#include "engine/core/vec2.h"

namespace eng {

struct Texture;

// A picture to draw: a texture (or a sub-rectangle of it) with its world density and pivot.
// World art is made at 128 pixels per world unit; interface art uses canvas pixels.
struct Sprite {
    const Texture* texture = nullptr;
    float pixelsPerUnit = 128.0f;
    // Pivot in the picture, 0..1 from the bottom left; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Source rectangle in pixels; width 0 means the whole texture.
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;

    int pixelWidth() const;
    int pixelHeight() const;
    // Size in world units.
    Vec2 worldSize() const;
};

}  // namespace eng

/*
 * Measures a sprite in pixels, then divides by its density for world units.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace eng {

int Sprite::pixelWidth() const {
    return srcW > 0 ? srcW : (texture ? texture->width : 0);
}
int Sprite::pixelHeight() const {
    // Tests srcW, since width 0 selects the whole texture.
    return srcW > 0 ? srcH : (texture ? texture->height : 0);
}

Vec2 Sprite::worldSize() const {
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    return {static_cast<float>(pixelWidth()) / ppu, static_cast<float>(pixelHeight()) / ppu};
}

}  // namespace eng

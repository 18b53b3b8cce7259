/*
 * Turns a sprite component into one draw request and works out the world-space box it covers. Both
 * methods read the transform afresh on each call, so nothing here has to be refreshed when the
 * object moves, and without a sprite neither does any work.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/core/game_object.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace eng {

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite_) return;
    Transform& t = transform();
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    SpriteDraw d;
    d.sprite = sprite_;
    d.position = p.xy();
    d.rotation = t.rotation();
    d.scale = {s.x, s.y};
    d.color = color_;
    d.flipX = flipX_;
    d.flipY = flipY_;
    d.size = size_;
    d.uvOffset = uvOffset_;
    ctx.drawSprite(d);
}

// Without a sprite the four outputs stay unwritten, so the result must be checked before they are
// read.
bool SpriteRenderer::worldBounds(float& minX, float& minY, float& maxX, float& maxY) const {
    if (!sprite_) return false;
    const Transform& t = transform();
    // One non-zero component is enough to override: (3, 0) means 3 wide and 0 high, not the
    // sprite's own height.
    Vec2 size = (size_.x != 0.0f || size_.y != 0.0f) ? size_ : sprite_->worldSize();
    Vec3 s = t.lossyScale();
    float w = size.x * s.x;
    float h = size.y * s.y;
    float x0 = -sprite_->pivot.x * w, x1 = x0 + w;
    float y0 = -sprite_->pivot.y * h, y1 = y0 + h;
    float rad = t.rotation() * kDegToRad;
    float c = std::cos(rad), sn = std::sin(rad);
    Vec3 p = t.position();
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Turns each corner about the pivot and grows the box around it. With the pivot at (0.5, 0.5),
    // a 2 x 1 sprite rotated by 90 degrees gives a box 1 wide and 2 high. A negative scale puts x1
    // left of x0, which min and max absorb.
    for (int i = 0; i < 4; ++i) {
        float x = p.x + corners[i].x * c - corners[i].y * sn;
        float y = p.y + corners[i].x * sn + corners[i].y * c;
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    return true;
}

}  // namespace eng

/*
 * Turns an image's settings and its placement into at most one sprite draw: a sprite is chosen and
 * tinted, then either spread over the canvas or fitted, placed and cropped inside the rectangle.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"

namespace eng {

Vec2 UiImage::naturalSize() const {
    if (!sprite_) return {100.0f, 100.0f};
    return {static_cast<float>(sprite_->pixelWidth()), static_cast<float>(sprite_->pixelHeight())};
}

void UiImage::drawUi(RenderContext& ctx, const UiPlacement& at) {
    const Sprite* s = sprite_;
    // With no sprite set, the renderer's white one stands in, so color_ shows as a plain
    // rectangle.
    if (!s && at.renderer && at.renderer->ok()) s = at.renderer->textures().white();
    if (!s) return;
    SpriteDraw d;
    d.sprite = s;
    d.color = color_;
    d.color.a *= at.alpha;
    d.pivot = {0.5f, 0.5f};
    // Returns early, so rotation, scale, aspect and fill have no effect on a stretched image.
    if (stretch_) {
        d.position = {0.0f, 0.0f};
        d.size = at.canvasSize;
        ctx.drawSprite(d);
        return;
    }
    Vec2 size = at.size;
    if (preserveAspect_ && s->pixelWidth() > 0 && s->pixelHeight() > 0 && size.y > 0.0f) {
        float a = static_cast<float>(s->pixelWidth()) / static_cast<float>(s->pixelHeight());
        // Only the side that is too long shrinks: a 200 x 100 sprite (a = 2) in a 300 x 300
        // rectangle is drawn 300 x 150.
        if (size.x / size.y > a) {
            size.x = size.y * a;
        } else {
            size.y = size.x / a;
        }
    }
    d.position = at.centre;
    d.rotation = at.rotation;
    d.scale = at.scale;
    d.size = size;
    if (fill_ == Fill::Horizontal || fill_ == Fill::Vertical) {
        if (fillAmount_ <= 0.0f) return;
        float& lo = fill_ == Fill::Horizontal ? d.cropMin.x : d.cropMin.y;
        float& hi = fill_ == Fill::Horizontal ? d.cropMax.x : d.cropMax.y;
        // An amount of 0.25 sets hi to 0.25 from Start, or lo to 0.75 from End.
        if (origin_ == FillOrigin::Start) {
            hi = fillAmount_;
        } else {
            lo = 1.0f - fillAmount_;
        }
    }
    ctx.drawSprite(d);
}

}  // namespace eng

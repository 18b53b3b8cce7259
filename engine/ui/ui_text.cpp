/*
 * Draws a label as a centred sprite made from a picture of its string, which comes from the
 * renderer's text cache, with an outline sprite beneath it when there is one. Sizes become whole
 * screen pixels for the cache and are divided by the screen scale again for layout. The two Sprite
 * members are refilled on each draw and handed to the context by pointer.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/text_cache.h"

namespace eng {

UiText::UiText() {
    raycastTarget_ = false;
}

UiText::UiText(std::string text, float sizePx) : text_(std::move(text)), fontSize_(sizePx) {
    raycastTarget_ = false;
}

void UiText::drawUi(RenderContext& ctx, const UiPlacement& at) {
    if (text_.empty() || !at.renderer || !at.renderer->ok() || at.screenScale <= 0.0f) return;
    // Rendered at the screen size of the canvas, not of the item: scale tweens must not re-render it.
    int px = static_cast<int>(std::lround(fontSize_ * at.screenScale));
    // A thin outline keeps at least one pixel: width 1 at scale 0.4 rounds to 0 and is raised to
    // 1.
    int outlinePx =
        outlineWidth_ > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * at.screenScale))) : 0;
    int wrap = at.size.x > 0.0f ? static_cast<int>(std::lround(at.size.x * at.screenScale)) : 0;
    const TextCache::Rendered* r = at.renderer->texts().get(text_, px, outlinePx, wrap);
    if (!r) return;
    float tw = static_cast<float>(r->fill.width) / at.screenScale;
    float th = static_cast<float>(r->fill.height) / at.screenScale;
    // Offset of the text's centre from the rectangle's centre, in the item's own space.
    float ox = 0.0f, oy = 0.0f;
    // In a rectangle 400 wide, text 100 wide gets -200 + 50 = -150 for Left, which puts both left
    // edges together; Centre and Middle keep 0.
    if (hAlign_ == HAlign::Left) ox = -at.size.x * 0.5f + tw * 0.5f;
    if (hAlign_ == HAlign::Right) ox = at.size.x * 0.5f - tw * 0.5f;
    if (vAlign_ == VAlign::Top) oy = at.size.y * 0.5f - th * 0.5f;
    if (vAlign_ == VAlign::Bottom) oy = -at.size.y * 0.5f + th * 0.5f;
    ox *= at.scale.x, oy *= at.scale.y;
    float rad = at.rotation * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    Vec2 centre{at.centre.x + ox * c - oy * s, at.centre.y + ox * s + oy * c};

    SpriteDraw d;
    d.position = centre;
    d.rotation = at.rotation;
    d.scale = at.scale;
    d.pivot = {0.5f, 0.5f};
    if (r->outline.handle) {
        outline_.texture = &r->outline;
        outline_.pixelsPerUnit = at.screenScale;
        d.sprite = &outline_;
        d.color = outlineColor_;
        // The fill's alpha counts here too, so fading the text colour fades its outline with it.
        d.color.a *= at.alpha * color_.a;
        ctx.drawSprite(d);
    }
    fill_.texture = &r->fill;
    fill_.pixelsPerUnit = at.screenScale;
    d.sprite = &fill_;
    d.color = color_;
    d.color.a *= at.alpha;
    ctx.drawSprite(d);
}

}  // namespace eng

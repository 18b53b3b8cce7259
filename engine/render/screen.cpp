/*
 * Keeps the window size and derives from it, or from a size passed in, the centred 16:9 rectangle
 * and the safe rectangle around it.
 */
#include "engine/render/screen.h"

namespace eng {

int Screen::width_ = 1280;
int Screen::height_ = 720;

Rect Screen::guaranteedRect() {
    return guaranteedRectFor(width_, height_);
}

Rect Screen::guaranteedRectFor(int width, int height) {
    // A size of zero or less counts as 1, so the divisions stay finite.
    float w = static_cast<float>(width > 0 ? width : 1);
    float h = static_cast<float>(height > 0 ? height : 1);
    if (w / h > kAspect) {
        float vw = h * kAspect;
        return {(w - vw) * 0.5f, 0.0f, vw, h};
    }
    float vh = w / kAspect;
    return {0.0f, (h - vh) * 0.5f, w, vh};
}

Rect Screen::safeRectFor(int width, int height) {
    const Rect g = guaranteedRectFor(width, height);
    const float w = static_cast<float>(width > 0 ? width : 1);
    const float h = static_cast<float>(height > 0 ? height : 1);
    // At 2000 x 900 the margin is 60 and the 16:9 area starts at x 200, giving {60, 0, 1880, 900}.
    const float m = kSafeMargin * (w > h ? w : h);
    const float x0 = m < g.x ? m : g.x;
    const float y0 = m < g.y ? m : g.y;
    return {x0, y0, w - 2.0f * x0, h - 2.0f * y0};
}

void Screen::setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

}  // namespace eng

#pragma once

#include "engine/render/rect.h"

namespace eng {

// The window as scripts see it: its size in pixels. The view is the whole window: cameras show more of
// their world on screens of another shape than 16:9, around the guaranteed area, the largest 16:9
// rectangle centred in the window, which every screen shape shows whole. Every screen conversion
// (cameras, canvases, input) goes through these two rectangles.
// The Renderer keeps it up to date; without one it describes a 1280 x 720 window.
class Screen {
  public:
    static constexpr float kAspect = 16.0f / 9.0f;

    static int width() { return width_; }
    static int height() { return height_; }
    // The whole window, in window pixels.
    static Rect viewRect() { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }
    // The largest 16:9 rectangle centred in the window, in window pixels.
    static Rect guaranteedRect();
    // The same for any window size.
    static Rect guaranteedRectFor(int width, int height);
    // Where the interface may reach: SDL reports no display cut-outs or rounded corners, so each edge
    // keeps kSafeMargin of the window's long side clear, but never comes inside the guaranteed area (a
    // 16:9 window keeps its whole area, and an edge item only ever moves outwards from its 16:9 place).
    static Rect safeRect() { return safeRectFor(width_, height_); }
    static Rect safeRectFor(int width, int height);
    static constexpr float kSafeMargin = 0.03f;
    static void setSize(int width, int height);

  private:
    static int width_;
    static int height_;
};

}  // namespace eng

#pragma once

#include "engine/render/rect.h"

namespace eng {

// The window as scripts see it: its size in pixels and the 16:9 view inside it. Other window shapes get
// black bars; every screen conversion (cameras, canvases, input) goes through viewRect().
// The Renderer keeps it up to date; without one it describes a 1280 x 720 window.
class Screen {
public:
    static constexpr float kAspect = 16.0f / 9.0f;

    static int width() { return width_; }
    static int height() { return height_; }
    // The largest 16:9 rectangle centred in the window, in window pixels.
    static Rect viewRect();
    // The same for any window size.
    static Rect viewRectFor(int width, int height);
    static void setSize(int width, int height);

private:
    static int width_;
    static int height_;
};

}  // namespace eng

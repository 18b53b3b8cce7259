#pragma once

struct SDL_Surface;

namespace eng {

// A smaller copy of a picture, each pixel the area-weighted mean of the source pixels it covers, with
// the colours weighted by their alpha (premultiplied), so transparent pixels lend no colour to the
// edges. `width` and `height` are at most the source's; the result is RGBA32, null when SDL cannot
// make it. Safe off the render thread.
SDL_Surface* downscalePicture(SDL_Surface* source, int width, int height);

}  // namespace eng

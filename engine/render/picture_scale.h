#pragma once

#include <functional>
#include <string>

struct SDL_Surface;

namespace eng {

// A smaller copy of a picture, each pixel the area-weighted mean of the source pixels it covers, with
// the colours weighted by their alpha (premultiplied), so transparent pixels lend no colour to the
// edges. `width` and `height` are at most the source's; the result is RGBA32, null when SDL cannot
// make it. Safe off the render thread.
SDL_Surface* downscalePicture(SDL_Surface* source, int width, int height);

// The same from rows handed out one at a time: `row(k)` gives source row k (RGBA32, `sourceWidth`
// pixels), asked for in increasing k, each once; null ends it with null returned.
SDL_Surface* downscaleRows(int sourceWidth, int sourceHeight,
                           const std::function<const unsigned char*(int)>& row, int width, int height);

// Decodes the PNG at `path` straight to at most `width` x `height` (the same downscale), a few rows at a
// time, so the whole picture is never held; null (and `error`) when it is not an 8-bit, non-interlaced
// PNG it can read that way, or cannot be read.
SDL_Surface* decodePngSmaller(const std::string& path, int width, int height, std::string* error);

}  // namespace eng

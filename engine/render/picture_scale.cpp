/*
 * Shrinks RGBA pictures by area averaging, from a surface in memory or straight from a PNG file.
 * Both entry points feed downscaleRows, which pulls source rows through a callback, narrows each
 * to the output width and adds it, weighted, to the output row being built. Because rows are asked
 * for in rising order, the PNG path decodes into a single line buffer and never holds the
 * full-size picture. A row callback that returns null abandons the whole result.
 */
#include "engine/render/picture_scale.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_file.h"

namespace eng {

namespace {

// The source pixels (or rows) one output pixel covers: `count` from `first`, with their weights (the
// part of each that lies under it, adding up to 1) at `weights[at]`.
struct Span {
    int first = 0;
    int count = 0;
    int at = 0;
};

// Needs from >= to > 0. For 5 pixels into 2 the step is 2.5: output 0 covers pixels 0 to 2 with
// weights 0.4, 0.4, 0.2, and output 1 covers 2 to 4 with 0.2, 0.4, 0.4, starting at weights[3].
// Pixel 2 is shared by both.
void coverage(int from, int to, std::vector<Span>& spans, std::vector<float>& weights) {
    const double step = static_cast<double>(from) / to;
    spans.resize(static_cast<size_t>(to));
    weights.clear();
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min(static_cast<double>(from), (i + 1) * step);
        const int first = static_cast<int>(std::floor(a));
        // A pixel that merely begins at b is left out: b = 2 ends at pixel 1. The min keeps the
        // last index inside the source.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
        spans[static_cast<size_t>(i)] = {first, last - first + 1, static_cast<int>(weights.size())};
        for (int k = first; k <= last; ++k) {
            const double lo = std::max(a, static_cast<double>(k)), hi = std::min(b, k + 1.0);
            weights.push_back(static_cast<float>((hi - lo) / (b - a)));
        }
    }
}

}  // namespace

// The source stays the caller's; a converted copy, made when its bytes are not already in RGBA
// order, is freed here. The caller owns the returned surface.
SDL_Surface* downscalePicture(SDL_Surface* source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* rgba = source->format->format == SDL_PIXELFORMAT_RGBA32
                            ? source
                            : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    SDL_Surface* out = downscaleRows(
        rgba->w, rgba->h,
        [rgba](int k) { return static_cast<const unsigned char*>(rgba->pixels) + k * rgba->pitch; }, width,
        height);
    SDL_UnlockSurface(rgba);
    if (rgba != source) SDL_FreeSurface(rgba);
    return out;
}

// Calls `row` for rising row numbers, once each, and is finished with the pointer before the next
// call, so the callback may reuse one buffer. Steps of at least one source row make this hold.
SDL_Surface* downscaleRows(int sourceWidth, int sourceHeight,
                           const std::function<const unsigned char*(int)>& row, int width, int height) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return nullptr;
    // Never enlarges, and each axis is limited alone: a 100x50 source asked for 200x25 gives
    // 100x25.
    width = std::min(width, sourceWidth);
    height = std::min(height, sourceHeight);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    std::vector<Span> columns, rows;
    std::vector<float> columnWeights, rowWeights;
    coverage(sourceWidth, width, columns, columnWeights);
    coverage(sourceHeight, height, rows, rowWeights);
    // Each output row sums the rows under it, each first premultiplied and narrowed to the output's
    // width (once: a row that two output rows share is the last of one and the first of the next).
    std::vector<float> premultiplied(static_cast<size_t>(sourceWidth) * 4);
    std::vector<float> narrowed(static_cast<size_t>(width) * 4), sum(static_cast<size_t>(width) * 4);
    int narrowedRow = -1;
    SDL_LockSurface(out);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& r = rows[static_cast<size_t>(y)];
        for (int k = 0; k < r.count; ++k) {
            if (narrowedRow != r.first + k) {
                narrowedRow = r.first + k;
                const Uint8* src = row(narrowedRow);
                if (!src) {
                    SDL_UnlockSurface(out);
                    SDL_FreeSurface(out);
                    return nullptr;
                }
                float* pm = premultiplied.data();
                for (int x = 0; x < sourceWidth; ++x, src += 4, pm += 4) {
                    // Weighting colour by alpha keeps the hidden colour of transparent pixels out
                    // of the average: opaque red beside transparent green averages to red 255,
                    // green 0, alpha 128.
                    const float a = src[3];
                    pm[0] = src[0] * a, pm[1] = src[1] * a, pm[2] = src[2] * a, pm[3] = a;
                }
                const float* weights = columnWeights.data();
                float* n = narrowed.data();
                for (const Span& c : columns) {
                    float acc[4] = {0, 0, 0, 0};
                    const float* p = premultiplied.data() + static_cast<size_t>(c.first) * 4;
                    const float* wj = weights + c.at;
                    for (int j = 0; j < c.count; ++j, p += 4) {
                        for (int ch = 0; ch < 4; ++ch) acc[ch] += wj[j] * p[ch];
                    }
                    for (int ch = 0; ch < 4; ++ch) *n++ = acc[ch];
                }
            }
            // The narrowed row outlives this pass, so a shared row is added again with its other
            // weight without being fetched twice.
            const float wy = rowWeights[static_cast<size_t>(r.at + k)];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += wy * narrowed[i];
        }
        Uint8* dst = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < width; ++x) {
            const float* s = &sum[static_cast<size_t>(x) * 4];
            Uint8* d = dst + x * 4;
            // Zero alpha leaves no colour to recover and would divide by zero below.
            if (s[3] <= 0.0f) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            // The sums hold colour times alpha, so dividing by the summed alpha restores 0..255;
            // the added 0.5 rounds to nearest.
            const float unmultiply = 1.0f / s[3];
            for (int ch = 0; ch < 3; ++ch) {
                d[ch] = static_cast<Uint8>(std::clamp(s[ch] * unmultiply + 0.5f, 0.0f, 255.0f));
            }
            d[3] = static_cast<Uint8>(std::clamp(s[3] + 0.5f, 0.0f, 255.0f));
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

namespace {

// libpng expects exactly `size` bytes or an error; png_error does not return.
void readFromRw(png_structp png, png_bytep into, png_size_t size) {
    auto* rw = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWread(rw, into, 1, size) != size) png_error(png, "the file ends early");
}

// Must not return to libpng. The message is copied into the caller's string before the jump, as it
// may not outlast it.
void pngError(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message;
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

}  // namespace

// Decodes only as far as the downscale asks. Failures to open are reported by openRW, later ones
// through `why`; the file and the libpng structs are released on both outcomes after opening.
SDL_Surface* decodePngSmaller(const std::string& path, int width, int height, std::string* error) {
    std::string why;
    // Only a regular file, opened without blocking (a pipe put in a picture's place must not hang the
    // worker).
    SDL_RWops* rw = GameFile::openRW(path, error);
    if (!rw) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> line;
    SDL_Surface* volatile out = nullptr;  // set between setjmp and a possible longjmp
    // libpng reports errors by longjmp: nothing with a destructor is made between here and the end of
    // the reading, and the rows are read behind a jump point of their own.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, rw, readFromRw);
        png_read_info(png, info);
        const int w = static_cast<int>(png_get_image_width(png, info));
        const int h = static_cast<int>(png_get_image_height(png, info));
        // Rows are taken as four bytes a pixel, top to bottom, so other layouts are refused rather
        // than converted; the line buffer's size relies on this.
        const bool plain = png_get_bit_depth(png, info) == 8 &&
                           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                           png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA;
        if (plain) {
            line.resize(static_cast<size_t>(w) * 4);
            int next = 0;
            out = downscaleRows(
                w, h,
                [&](int k) -> const unsigned char* {
                    // A damaged row jumps back here, not through the downscale's frames.
                    if (setjmp(png_jmpbuf(png)) != 0) return nullptr;
                    // PNG rows can only be read in sequence, so `next` remembers how far decoding
                    // has come and any rows before k are read through.
                    for (; next <= k; ++next) png_read_row(png, line.data(), nullptr);
                    return line.data();
                },
                width, height);
        } else {
            why = "not an 8-bit RGBA PNG without interlacing";
        }
    }
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    SDL_RWclose(rw);
    // `why` is still empty when libpng's structs could not be made without a message or the output
    // surface failed, hence the general text.
    if (!out && error) *error = why.empty() ? "cannot decode" : why;
    return out;
}

}  // namespace eng

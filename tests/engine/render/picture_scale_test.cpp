#include "engine/render/picture_scale.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

SDL_Surface* filled(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

void put(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

const Uint8* at(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// Each pixel of the smaller picture is the mean of what it covers, colours weighted by their alpha: a
// transparent neighbour thins the edge without darkening it, and a pixel split by a boundary shares out.
TEST(DownscalePicture, AveragesWhatEachPixelCoversWeightedByAlpha) {
    SDL_Surface* s = filled(4, 2);
    // Left half: opaque red beside transparent black; right half: white and black, both opaque.
    for (int y = 0; y < 2; ++y) {
        put(s, 0, y, 255, 0, 0, 255);
        put(s, 1, y, 0, 0, 0, 0);
        put(s, 2, y, 255, 255, 255, 255);
        put(s, 3, y, 0, 0, 0, 255);
    }
    SDL_Surface* half = eng::downscalePicture(s, 2, 1);
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->w, 2);
    ASSERT_EQ(half->h, 1);
    const Uint8* left = at(half, 0, 0);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(left[3], 128);
    const Uint8* right = at(half, 1, 0);
    EXPECT_EQ(right[0], 128);
    EXPECT_EQ(right[3], 255);
    SDL_FreeSurface(half);

    // Three pixels to two: the middle one is split between them.
    SDL_Surface* row = filled(3, 1);
    put(row, 0, 0, 0, 0, 0, 255);
    put(row, 1, 0, 90, 90, 90, 255);
    put(row, 2, 0, 180, 180, 180, 255);
    SDL_Surface* two = eng::downscalePicture(row, 2, 1);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(at(two, 0, 0)[0], 30);   // (0 * 1 + 90 * 0.5) / 1.5
    EXPECT_EQ(at(two, 1, 0)[0], 150);  // (90 * 0.5 + 180 * 1) / 1.5
    SDL_FreeSurface(two);

    // Never larger than the source.
    SDL_Surface* same = eng::downscalePicture(row, 8, 8);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->w, 3);
    EXPECT_EQ(same->h, 1);
    SDL_FreeSurface(same);
    SDL_FreeSurface(row);
    SDL_FreeSurface(s);
}

}  // namespace

/*
 * Holds a colour as four floats and builds or blends colours at compile time where possible; no
 * channel is clamped.
 */
#pragma once

#include <cstdint>

namespace eng {

// A linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // From 0xRRGGBB, as the style sheet writes colours.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.5) and b = 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // White rather than black, so a lerp to white() changes only alpha.
    static constexpr Color clear() { return {1, 1, 1, 0}; }
};

}  // namespace eng

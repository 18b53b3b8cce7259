#pragma once

// Internal to the render module and its benchmarks: the SDL drawing of a frame, call by call, as the
// sprite batch made it, so a benchmark can replay the same work through plain SDL. Game code never
// includes this header.

#include <SDL.h>

#include <vector>

namespace eng {

struct DrawRecorder {
    struct Call {
        enum class Kind { Clip, Blit, Fill, Geometry } kind;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};      // Blit: source; Clip: the rectangle
        SDL_FRect dst{};     // Blit, Fill: destination
        double angle = 0.0;  // Blit
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};  // Blit: colour and alpha mods; Fill: the colour
        bool blend = true;  // Blit, Fill (a Fill is a band of a camera's sky or background)
        int first = 0, count = 0, firstIndex = 0, indexCount = 0;  // Geometry: ranges of the arrays below
    };
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        calls.clear();
        vertices.clear();
        indices.clear();
    }
};

}  // namespace eng

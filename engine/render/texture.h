#pragma once

#include <string>

struct SDL_Texture;

namespace eng {

// A decoded image on the GPU side of the renderer. Owned by TextureStore.
struct Texture {
    std::string name;
    int width = 0;   // pixels
    int height = 0;  // pixels
    SDL_Texture* handle = nullptr;
};

}  // namespace eng

#pragma once

#include <string>

struct SDL_Texture;

namespace eng {

class TextureStore;

// A decoded image on the GPU side of the renderer. Owned by TextureStore.
struct Texture {
    std::string name;
    int width = 0;   // pixels
    int height = 0;  // pixels
    // Null while the picture is not resident (a scene change released it): drawing asks `store`.
    SDL_Texture* handle = nullptr;
    TextureStore* store = nullptr;  // null for texts
    // Every pixel fully opaque: drawn at full alpha it replaces what is under it, with no blending.
    bool opaque = false;
};

}  // namespace eng

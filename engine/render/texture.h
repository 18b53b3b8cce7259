#pragma once

#include <string>

struct SDL_Texture;

namespace eng {

class TextureStore;

// A decoded image on the GPU side of the renderer. Owned by TextureStore.
struct Texture {
    std::string name;
    // The picture's own size in pixels, which sprites' sizes and source rectangles are measured in.
    int width = 0;
    int height = 0;
    // What is held, where the store decoded it smaller than its own size (0: the same as width, height).
    int heldWidth = 0;
    int heldHeight = 0;
    // Null while the picture is not resident (a scene change released it): drawing asks `store`.
    SDL_Texture* handle = nullptr;
    TextureStore* store = nullptr;  // null for texts
    // Every pixel fully opaque: drawn at full alpha it replaces what is under it, with no blending.
    bool opaque = false;
    // The largest on-screen pixels per picture pixel it was drawn at so far (the store's drawn sizes).
    mutable float drawnScale = 0.0f;

    int heldW() const { return heldWidth > 0 ? heldWidth : width; }
    int heldH() const { return heldHeight > 0 ? heldHeight : height; }
};

}  // namespace eng

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Renderer;

namespace eng {

class AssetManifest;

// Loads art by name (the file stem, "fire_truck_body") from the built assets, once, on first use.
// sprite() of a missing name is a broken scene: it prints the name and returns a visible placeholder
// (magenta), so the game never stops for it; hasSprite() tells.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest);
    ~TextureStore();

    const Sprite* sprite(std::string_view name);
    bool hasSprite(std::string_view name) const;
    // A plain white 1x1 sprite, for coloured rectangles and particles without art.
    const Sprite* white();
    // Decodes every texture now (benchmarks, start-up checks); false names the first failure in `error`.
    bool loadAll(std::string* error);

private:
    struct Entry;
    SDL_Renderer* renderer_;
    const AssetManifest& manifest_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
};

}  // namespace eng

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class AssetManifest;

// Loads art by name (the file stem, "fire_truck_body") from the built assets, once, on first use.
// sprite() of a missing name is a broken scene: it prints the name and returns a visible placeholder
// (magenta), so the game never stops for it; hasSprite() tells.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest);
    ~TextureStore();

    // Stable for the store's life; the same pointer for the same name.
    const Sprite* sprite(std::string_view name);
    bool hasSprite(std::string_view name) const;
    // True for the placeholder that sprite() hands out for a missing or broken picture.
    bool isPlaceholder(const Sprite* s) const;
    // A plain white 1x1 sprite, for coloured rectangles and particles without art.
    const Sprite* white();
    // Decodes every texture now (benchmarks, start-up checks); false names the first failure in `error`.
    bool loadAll(std::string* error);

private:
    struct Entry;
    Entry* load(std::string_view name, std::string* error);

    SDL_Renderer* renderer_;
    const AssetManifest& manifest_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
    std::unique_ptr<Entry> whiteEntry_;
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* white_ = nullptr;
};

}  // namespace eng

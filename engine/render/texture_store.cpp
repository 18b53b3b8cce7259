#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/core/asset_manifest.h"

namespace eng {

struct TextureStore::Entry {
    Texture texture;
    Sprite sprite;
    bool placeholder = false;
};

namespace {
constexpr float kWorldPixelsPerUnit = 128.0f;

SDL_Texture* solidTexture(SDL_Renderer* r, Uint32 rgba, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                                         rgba & 0xFF));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Decodes a PNG through SDL_RWops, so a packaged build reads it the same way. Empty string on success.
std::string decode(SDL_Renderer* r, const std::string& path, Texture& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return "cannot open " + path + ": " + SDL_GetError();
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return "cannot decode " + path + ": " + IMG_GetError();
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    out.width = s->w;
    out.height = s->h;
    SDL_FreeSurface(s);
    if (!t) return "cannot upload " + path + ": " + SDL_GetError();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.handle = t;
    return {};
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest)
    : renderer_(renderer), manifest_(manifest) {}

TextureStore::~TextureStore() {
    for (auto& [name, e] : entries_) {
        // Placeholders share one texture, placeholder_, destroyed once below.
        if (e->texture.handle && !e->placeholder) SDL_DestroyTexture(e->texture.handle);
    }
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (white_) SDL_DestroyTexture(white_);
}

bool TextureStore::hasSprite(std::string_view name) const {
    auto it = entries_.find(name);
    if (it != entries_.end()) return !it->second->placeholder;
    return manifest_.findPicture(name) != nullptr;
}

TextureStore::Entry* TextureStore::load(std::string_view name, std::string* error) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second.get();
    auto e = std::make_unique<Entry>();
    e->texture.name = std::string(name);
    std::string problem;
    const AssetManifest::Entry* m = manifest_.findPicture(name);
    if (!m) {
        problem = "no picture named \"" + std::string(name) + "\" in the asset manifest";
    } else {
        problem = decode(renderer_, manifest_.fullPath(*m), e->texture);
        e->sprite.pixelsPerUnit = m->kind == "ui" ? 1.0f : kWorldPixelsPerUnit;
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "rescue-squad: %s; drawing a placeholder\n", problem.c_str());
        if (error) *error = problem;
        if (!placeholder_) placeholder_ = solidTexture(renderer_, 0xFF00FFFF, 64);
        e->placeholder = true;
        e->texture.handle = placeholder_;
        e->texture.width = e->texture.height = 64;
        e->sprite.pixelsPerUnit = 64.0f;  // a one-unit square: visible, not screen-filling
    }
    e->sprite.texture = &e->texture;
    Entry* raw = e.get();
    entries_.emplace(std::string(name), std::move(e));
    return raw;
}

const Sprite* TextureStore::sprite(std::string_view name) { return &load(name, nullptr)->sprite; }

bool TextureStore::isPlaceholder(const Sprite* s) const {
    return s && s->texture && s->texture->handle && s->texture->handle == placeholder_;
}

const Sprite* TextureStore::white() {
    if (!whiteEntry_) {
        whiteEntry_ = std::make_unique<Entry>();
        white_ = solidTexture(renderer_, 0xFFFFFFFF, 1);
        whiteEntry_->texture = Texture{"white", 1, 1, white_};
        whiteEntry_->sprite.texture = &whiteEntry_->texture;
        whiteEntry_->sprite.pixelsPerUnit = 1.0f;
    }
    return &whiteEntry_->sprite;
}

bool TextureStore::loadAll(std::string* error) {
    for (const AssetManifest::Entry& m : manifest_.entries()) {
        if (m.kind != "sprite" && m.kind != "ui") continue;
        Entry* e = load(m.name, error);
        if (e->placeholder) {
            if (error && error->empty()) *error = "cannot load the picture \"" + m.name + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace eng

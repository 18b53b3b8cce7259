#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/asset_manifest.h"

namespace eng {

struct TextureStore::Entry {
    Texture texture;
    Sprite sprite;
    bool placeholder = false;
    bool kept = false;  // asked for before the first scene
    long scene = 0;     // the last scene that asked for it
    unsigned long long usedBy = 0;  // a bit per build index (below 64) that ever asked for it
    const AssetManifest::Entry* source = nullptr;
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

// True when the picture has no alpha channel or every pixel's alpha is full.
bool allOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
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
    out.opaque = allOpaque(s);
    SDL_FreeSurface(s);
    if (!t) return "cannot upload " + path + ": " + SDL_GetError();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.handle = t;
    return {};
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest)
    : renderer_(renderer), manifest_(manifest) {
    queue_.reserve(256);
}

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
    if (it != entries_.end()) {
        Entry* e = it->second.get();
        e->scene = scene_;
        e->usedBy |= bitOf(sceneIndex_);
        if (!e->texture.handle) decodeInto(*e, error);
        return e;
    }
    auto e = std::make_unique<Entry>();
    e->texture.name = std::string(name);
    e->texture.store = this;
    e->kept = scene_ == 0;
    e->scene = scene_;
    e->usedBy = bitOf(sceneIndex_);
    e->source = manifest_.findPicture(name);
    if (e->source) e->sprite.pixelsPerUnit = e->source->kind == "ui" ? 1.0f : kWorldPixelsPerUnit;
    e->sprite.texture = &e->texture;
    decodeInto(*e, error);
    Entry* raw = e.get();
    entries_.emplace(std::string(name), std::move(e));
    return raw;
}

bool TextureStore::decodeInto(Entry& e, std::string* error) {
    if (e.placeholder) return false;
    std::string problem;
    if (!e.source) {
        problem = "no picture named \"" + e.texture.name + "\" in the asset manifest";
    } else {
        problem = decode(renderer_, manifest_.fullPath(*e.source), e.texture);
    }
    if (problem.empty()) return true;
    std::fprintf(stderr, "rescue-squad: %s; drawing a placeholder\n", problem.c_str());
    if (error) *error = problem;
    if (!placeholder_) placeholder_ = solidTexture(renderer_, 0xFF00FFFF, 64);
    e.placeholder = true;
    e.texture.handle = placeholder_;
    e.texture.width = e.texture.height = 64;
    e.sprite.pixelsPerUnit = 64.0f;  // a one-unit square: visible, not screen-filling
    return false;
}

unsigned long long TextureStore::bitOf(int buildIndex) {
    return buildIndex >= 0 && buildIndex < 64 ? 1ull << buildIndex : 0ull;
}

int TextureStore::beginScene(int buildIndex) {
    const unsigned long long next = bitOf(buildIndex);
    int n = 0;
    for (auto& [name, e] : entries_) {
        if (e->kept || e->placeholder || (e->usedBy & next) || !e->texture.handle) continue;
        SDL_DestroyTexture(e->texture.handle);
        e->texture.handle = nullptr;
        ++n;
    }
    queue_.clear();
    ++scene_;
    sceneIndex_ = buildIndex;
    return n;
}

void TextureStore::prefetch(int buildIndex) {
    const unsigned long long bit = bitOf(buildIndex);
    queue_.clear();
    for (auto& [name, e] : entries_) {
        if ((e->usedBy & bit) && !e->texture.handle && !e->placeholder && e->source) queue_.push_back(e.get());
    }
    // Largest last, so decoded first: a decode briefly needs its picture twice over, and the peak is
    // lowest while little else of the next scene is resident yet.
    std::sort(queue_.begin(), queue_.end(), [](const Entry* a, const Entry* b) {
        return static_cast<long>(a->source->width) * a->source->height <
               static_cast<long>(b->source->width) * b->source->height;
    });
}

int TextureStore::decodeQueued(double budgetMs) {
    if (queue_.empty()) return 0;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    while (!queue_.empty()) {
        Entry* e = queue_.back();
        queue_.pop_back();
        if (!e->texture.handle) decodeInto(*e, nullptr);
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs >= budgetMs) break;
    }
    return static_cast<int>(queue_.size());
}

bool TextureStore::restore(const Texture& t) {
    auto it = entries_.find(std::string_view(t.name));
    if (it == entries_.end() || &it->second->texture != &t) return false;
    Entry& e = *it->second;
    e.scene = scene_;
    if (e.texture.handle) return true;
    ++restores_;
    return decodeInto(e, nullptr);
}

int TextureStore::resident() const {
    int n = 0;
    for (auto& [name, e] : entries_) n += e->texture.handle && !e->placeholder ? 1 : 0;
    return n;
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

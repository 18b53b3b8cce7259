/*
 * Turns a text into white textures once and hands back the same ones while its size, outline and
 * wrap width stay the same. get() looks in the entries first, and on a miss opens the font at that
 * size, draws the fill and, if asked, the outline. endFrame() advances the frame count that get()
 * stamps on entries, and by it drops those left unused.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "engine/core/game_file.h"
#include "engine/core/printable.h"

namespace eng {

namespace {
constexpr long kKeepFrames = 300;

// Takes ownership of the surface: its size is read before it is freed, whether or not a texture
// came of it.
bool makeTexture(SDL_Renderer* r, SDL_Surface* s, Texture& out) {
    if (!s) return false;
    out.handle = SDL_CreateTextureFromSurface(r, s);
    out.width = s->w;
    out.height = s->h;
    SDL_FreeSurface(s);
    if (out.handle) SDL_SetTextureBlendMode(out.handle, SDL_BLENDMODE_BLEND);
    return out.handle != nullptr;
}

void release(TextCache::Rendered& r) {
    if (r.fill.handle) SDL_DestroyTexture(r.fill.handle);
    if (r.outline.handle) SDL_DestroyTexture(r.outline.handle);
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "rescue-squad: cannot start the font library: %s\n", TTF_GetError());
        fontOk_ = false;
    }
    if (fontPath_.empty()) {
        std::fprintf(stderr, "rescue-squad: no font in the asset manifest; texts are not drawn\n");
    }
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) release(e->r);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

// Sizes already open are found before fontOk_ is tested, so they keep working after another size
// fails.
TTF_Font* TextCache::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    if (!fontOk_ || fontPath_.empty()) return nullptr;
    std::string why;
    SDL_RWops* rw = GameFile::openRW(fontPath_, &why);
    // The 1 makes SDL_ttf close rw, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) {
        if (rw) why = "cannot open the font " + printable(fontPath_) + ": " + TTF_GetError();
        std::fprintf(stderr, "rescue-squad: %s\n", why.c_str());
        fontOk_ = false;
        return nullptr;
    }
    fonts_.emplace(px, f);
    return f;
}

// The result points into the entry, so it holds only until endFrame() drops it.
const TextCache::Rendered* TextCache::get(std::string_view text, int pixelSize, int outlinePx,
                                          int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Clamped before the key is built, so -1 and 0 share one entry.
    if (outlinePx < 0) outlinePx = 0;
    if (wrapWidth < 0) wrapWidth = 0;
    auto it = entries_.find(KeyView{text, pixelSize, outlinePx, wrapWidth});
    if (it != entries_.end()) {
        it->second->lastUsed = frame_;
        return &it->second->r;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    auto e = std::make_unique<Entry>();
    e->lastUsed = frame_;
    // The outline is a setting of the font, which all texts of this size share.
    TTF_SetFontOutline(f, 0);
    if (!makeTexture(renderer_,
                     TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, static_cast<Uint32>(wrapWidth)),
                     e->r.fill)) {
        return nullptr;
    }
    if (outlinePx > 0) {
        TTF_SetFontOutline(f, outlinePx);
        makeTexture(renderer_,
                    TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, static_cast<Uint32>(wrapWidth)),
                    e->r.outline);
        TTF_SetFontOutline(f, 0);
        e->r.outlinePx = outlinePx;
    }
    ++renders_;
    auto [pos, ok] = entries_.emplace(Key{std::move(s), pixelSize, outlinePx, wrapWidth}, std::move(e));
    return &pos->second->r;
}

void TextCache::endFrame() {
    ++frame_;
    // Checked now and then: a changing counter leaves one stale text a change behind.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Looked at every 60 frames, so a text goes 301 to 360 frames after its last use.
        if (frame_ - it->second->lastUsed > kKeepFrames) {
            release(it->second->r);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng

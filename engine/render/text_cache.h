#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Rendered texts, white on transparent (drawing tints them), kept while they are used: a text that
// does not change costs one lookup a frame, no re-render. Entries unused for a while are dropped.
class TextCache {
  public:
    // `fontPath` empty or unreadable: texts draw nothing (one message on stderr).
    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        Texture fill;
        Texture outline;  // handle null without an outline; larger than fill by 2 x outline px
        int outlinePx = 0;
    };

    // The text at `pixelSize` (screen pixels), wrapped at `wrapWidth` pixels (0: one line per '\n'),
    // with an outline of `outlinePx`. nullptr for an empty text or without a font.
    const Rendered* get(std::string_view text, int pixelSize, int outlinePx = 0, int wrapWidth = 0);
    // Called once a frame by the Renderer: drops texts not used for a few seconds.
    void endFrame();
    bool hasFont() const { return !fontPath_.empty() && fontOk_; }
    size_t size() const { return entries_.size(); }
    long renders() const { return renders_; }

  private:
    struct Key {
        std::string text;
        int px, outline, wrap;
    };
    struct KeyView {
        std::string_view text;
        int px, outline, wrap;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.px != b.px) return a.px < b.px;
            if (a.outline != b.outline) return a.outline < b.outline;
            if (a.wrap != b.wrap) return a.wrap < b.wrap;
            return std::string_view(a.text) < std::string_view(b.text);
        }
    };
    struct Entry {
        Rendered r;
        long lastUsed = 0;
    };
    TTF_Font* font(int px);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontOk_ = true;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, std::unique_ptr<Entry>, Less> entries_;
    long frame_ = 0;
    long renders_ = 0;
};

}  // namespace eng

#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/asset_manifest.h"
#include "engine/core/game_file.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_scale.h"
#include "engine/render/screen.h"

namespace eng {

struct TextureStore::Entry {
    Texture texture;
    Sprite sprite;
    bool placeholder = false;
    bool kept = false;              // asked for before the first scene
    bool oneAtATime = false;        // decoded when wanted only (showOneAtATime)
    unsigned long long usedBy = 0;  // a bit per build index (below 64) that ever asked for it
    // The largest on-screen pixels per picture pixel any scene draws it at, on a screen whose
    // guaranteed area is kReferenceHeight tall (0: not known, held whole).
    float drawnScale = 0.0f;
    const AssetManifest::Entry* source = nullptr;
};

namespace {
constexpr float kWorldPixelsPerUnit = 128.0f;
// Interface art is made for a 1920 x 1080 canvas, world art at 128 pixels a unit for the same screen:
// drawn sizes are kept as they would be on a screen whose guaranteed area is this tall.
constexpr float kReferenceHeight = 1080.0f;

SDL_Texture* solidTexture(SDL_Renderer* r, Uint32 rgba, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(
        s, nullptr,
        SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// True when the picture has no alpha channel or every pixel's alpha is full.
bool allOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    // Alpha formats of another pixel size are not scanned and count as not opaque, the answer that
    // keeps blending on.
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        // pitch is in bytes and can be larger than the visible row, so the step is taken on a byte
        // pointer before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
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

// Uploads a decoded picture (and frees its pixels). Empty string on success.
// `own` is the picture's own size (the manifest's; zero: the decoded size).
std::string upload(SDL_Renderer* r, const std::string& path, TextureStore::Decoded& d, Texture& out,
                   int ownWidth, int ownHeight) {
    if (!d.error.empty()) return d.error;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, d.surface);
    const bool own = ownWidth > 0 && ownHeight > 0;
    out.width = own ? ownWidth : d.surface->w;
    out.height = own ? ownHeight : d.surface->h;
    out.heldWidth = d.surface->w == out.width && d.surface->h == out.height ? 0 : d.surface->w;
    out.heldHeight = out.heldWidth ? d.surface->h : 0;
    out.opaque = d.opaque;
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
    if (!t) return "cannot upload " + path + ": " + SDL_GetError();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.handle = t;
    return {};
}
}  // namespace

// Decodes a PNG through SDL_RWops, so a packaged build reads it the same way. Safe off the render
// thread: it touches no renderer.
TextureStore::Decoded TextureStore::readPicture(const std::string& path, Size held) {
    Decoded d;
    d.held = held;
    if (held.width > 0) {
        // Held smaller: decoded straight to that size, never whole (a picture of another kind is read
        // whole below and made smaller after).
        d.surface = decodePngSmaller(path, held.width, held.height, nullptr);
        if (d.surface) {
            d.opaque = allOpaque(d.surface);
            return d;
        }
    }
    SDL_RWops* rw = GameFile::openRW(path, &d.error);
    if (!rw) return d;
    d.surface = IMG_Load_RW(rw, 1);
    if (!d.surface) {
        d.error = "cannot decode " + path + ": " + IMG_GetError();
        return d;
    }
    if (held.width > 0 && (held.width < d.surface->w || held.height < d.surface->h)) {
        SDL_Surface* smaller = downscalePicture(d.surface, held.width, held.height);
        if (smaller) {
            SDL_FreeSurface(d.surface);
            d.surface = smaller;
        }
    }
    d.opaque = allOpaque(d.surface);
    return d;
}

void TextureStore::readQueued() {
    for (Entry* e : queue_) {
        if (e->texture.handle || e->placeholder) continue;
        read_.emplace_back(e, readPicture(manifest_.fullPath(*e->source), heldSize(*e)));
    }
    queue_.clear();
}

void TextureStore::uploadRead() {
    for (auto& [e, d] : read_) decodeInto(*e, nullptr, &d);
    read_.clear();
}

void TextureStore::finishJob(bool keep) {
    if (!jobEntry_) return;
    Entry* e = jobEntry_;
    jobEntry_ = nullptr;
    Decoded d = job_.get();
    if (keep && !e->texture.handle) {
        decodeInto(*e, nullptr, &d);
    } else if (keep && d.surface && !e->placeholder && d.surface->w > e->texture.heldW()) {
        // Drawn larger than it was held: the larger copy takes the old one's place.
        SDL_Texture* old = e->texture.handle;
        e->texture.handle = nullptr;
        if (decodeInto(*e, nullptr, &d)) {
            SDL_DestroyTexture(old);
        } else {
            e->texture.handle = old;
        }
    } else if (d.surface) {
        SDL_FreeSurface(d.surface);
    }
}

void TextureStore::showOneAtATime(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        it->second->oneAtATime = true;
        return;
    }
    const AssetManifest::Entry* m = manifest_.findPicture(name);
    if (!m) return;
    Entry& e = addEntry(name, m);
    e.texture.width = m->width;
    e.texture.height = m->height;
    e.oneAtATime = true;
}

void TextureStore::want(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second->source || it->second->placeholder) return;
    Entry* e = it->second.get();
    if (e->texture.handle || e == jobEntry_) return;
    if (std::find(growing_.begin(), growing_.end(), e) == growing_.end()) growing_.push_back(e);
}

void TextureStore::release(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second->placeholder) return;
    Entry& e = *it->second;
    if (&e == jobEntry_) finishJob(false);
    growing_.erase(std::remove(growing_.begin(), growing_.end(), &e), growing_.end());
    if (!e.texture.handle) return;
    SDL_DestroyTexture(e.texture.handle);
    e.texture.handle = nullptr;
}

void TextureStore::drawnLarger(const Texture& t, float scale) {
    auto it = entries_.find(std::string_view(t.name));
    if (it == entries_.end() || &it->second->texture != &t || !it->second->source) return;
    Entry& e = *it->second;
    const float reference = scale * kReferenceHeight / std::max(1.0f, Screen::guaranteedRect().h);
    if (reference <= e.drawnScale * 1.02f) return;
    e.drawnScale = reference;
    if (std::find(growing_.begin(), growing_.end(), &e) == growing_.end()) growing_.push_back(&e);
}

TextureStore::TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest)
    : renderer_(renderer), manifest_(manifest) {
    queue_.reserve(256);
    growing_.reserve(64);
    // Which scene opens with which pictures, as the build found them: lets the loading scene decode a
    // scene's pictures ahead of its first visit. Optional; without it the store learns as scenes open.
    if (manifest_.dir().empty()) return;
    std::string text;
    if (AssetManifest::readAll(manifest_.dir() + "/" + kScenePicturesFile, text)) readUses(text);
    // The size each picture is drawn at, as the game's scenarios found it; without it pictures are held
    // whole.
    if (AssetManifest::readAll(manifest_.dir() + "/" + kDrawnSizesFile, text)) readUses(text);
}

TextureStore::~TextureStore() {
    // Ends the worker's job first; surfaces that were read but not uploaded are freed next, then
    // the textures.
    finishJob(false);
    for (auto& [e, d] : read_) {
        if (d.surface) SDL_FreeSurface(d.surface);
    }
    for (auto& [name, e] : entries_) {
        // Placeholders share one texture, placeholder_, destroyed once below.
        if (e->texture.handle && !e->placeholder) SDL_DestroyTexture(e->texture.handle);
    }
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (white_) SDL_DestroyTexture(white_);
}

// Answers without decoding: a picture listed in the manifest counts as present until a decode of
// it has failed.
bool TextureStore::hasSprite(std::string_view name) const {
    auto it = entries_.find(name);
    if (it != entries_.end()) return !it->second->placeholder;
    return manifest_.findPicture(name) != nullptr;
}

TextureStore::Entry* TextureStore::load(std::string_view name, std::string* error) {
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        Entry* e = it->second.get();
        e->usedBy |= bitOf(sceneIndex_);
        if (!sceneBegun_) e->kept = true;
        if (!e->texture.handle && !e->oneAtATime) decodeInto(*e, error);
        return e;
    }
    Entry& e = addEntry(name, manifest_.findPicture(name));
    e.kept = !sceneBegun_;
    e.usedBy = bitOf(sceneIndex_);
    decodeInto(e, error);
    return &e;
}

TextureStore::Entry& TextureStore::addEntry(std::string_view name, const AssetManifest::Entry* source) {
    auto e = std::make_unique<Entry>();
    e->texture.name = std::string(name);
    e->texture.store = this;
    e->source = source;
    // At 128 pixels per unit a picture 256 pixels wide covers 2 world units; a "ui" picture has
    // one unit per pixel.
    if (source) e->sprite.pixelsPerUnit = source->kind == "ui" ? 1.0f : kWorldPixelsPerUnit;
    e->sprite.texture = &e->texture;
    return *entries_.emplace(std::string(name), std::move(e)).first->second;
}

bool TextureStore::decodeInto(Entry& e, std::string* error, Decoded* ready) {
    if (e.placeholder) return false;
    if (&e == jobEntry_) finishJob(true);
    if (e.texture.handle) return true;
    std::string problem;
    if (!e.source) {
        problem = "no picture named \"" + e.texture.name + "\" in the asset manifest";
    } else {
        const std::string path = manifest_.fullPath(*e.source);
        const Size held = heldSize(e);
        // A picture read before the screen's size was known is read again when it is held otherwise.
        if (ready && !(ready->held == held) && ready->error.empty()) {
            SDL_FreeSurface(ready->surface);
            ready->surface = nullptr;
            ready = nullptr;
        }
        Decoded now;
        if (!ready) now = readPicture(path, held);
        problem = upload(renderer_, path, ready ? *ready : now, e.texture, e.source->width, e.source->height);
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

// bitOf(3) is 8. An index outside 0 to 63 gives 0, so requests made in such a scene, or before the
// first one, leave no mark.
unsigned long long TextureStore::bitOf(int buildIndex) {
    return buildIndex >= 0 && buildIndex < 64 ? 1ull << buildIndex : 0ull;
}

std::string TextureStore::usesText() const {
    std::string out;
    for (int i = 0; i < 64; ++i) {
        std::string line;
        for (auto& [name, e] : entries_) {
            if (!(e->usedBy & bitOf(i)) || e->placeholder) continue;
            line += ' ';
            line += name;
        }
        if (!line.empty()) out += std::to_string(i) + line + '\n';
    }
    // So that a scene's prefetch leaves them before the scene itself has said so.
    for (auto& [name, e] : entries_) {
        if (e->oneAtATime && !e->placeholder) out += std::string(kOneAtATimeWord) + ' ' + name + '\n';
    }
    return out;
}

std::string TextureStore::drawnSizesText() const {
    std::string out;
    // Drawn sizes as on the reference screen, rounded up, so a picture is never held below them.
    const float toReference = kReferenceHeight / std::max(1.0f, Screen::guaranteedRect().h);
    for (auto& [name, e] : entries_) {
        if (e->placeholder || e->texture.drawnScale <= 0.0f) continue;
        char scale[32];
        const float reference = std::ceil(e->texture.drawnScale * toReference * 1000.0f) / 1000.0f;
        std::snprintf(scale, sizeof scale, "%.3f", reference);
        out += std::string(kDrawnSizeWord) + ' ' + name + ' ' + scale + '\n';
    }
    return out;
}

TextureStore::Size TextureStore::heldSize(const Entry& e) const {
    if (!e.source || e.source->width <= 0 || e.source->height <= 0 || e.drawnScale <= 0.0f) return {};
    const float scale = e.drawnScale * Screen::guaranteedRect().h / kReferenceHeight;
    if (scale >= 1.0f) return {};
    // Rounded up: never below the drawn size.
    auto up = [scale](int n) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) * scale - 1e-3f)));
    };
    return {up(e.source->width), up(e.source->height)};
}

int TextureStore::readUses(std::string_view text) {
    int learnt = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::string_view word = line.substr(0, line.find(' '));
        if (word == kDrawnSizeWord) {
            learnt += readDrawnSize(line);
            continue;
        }
        if (word == kOneAtATimeWord && line.size() > word.size() + 1) {
            const std::string_view name = line.substr(word.size() + 1);
            if (manifest_.findPicture(name)) {
                showOneAtATime(name);
                ++learnt;
            }
            continue;
        }
        int index = -1;
        bool first = true;
        while (!line.empty()) {
            const size_t space = std::min(line.find(' '), line.size());
            std::string_view word = line.substr(0, space);
            line.remove_prefix(std::min(space + 1, line.size()));
            if (word.empty()) continue;
            if (first) {
                first = false;
                int v = 0;
                auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
                if (ec != std::errc{} || p != word.data() + word.size() || !bitOf(v)) break;
                index = v;
                continue;
            }
            const AssetManifest::Entry* m = manifest_.findPicture(word);
            if (!m) continue;
            auto it = entries_.find(word);
            Entry* e = it != entries_.end() ? it->second.get() : nullptr;
            if (!e) {
                // Known, not decoded: sprite() or a prefetch decodes it.
                e = &addEntry(word, m);
                e->texture.width = m->width;
                e->texture.height = m->height;
            }
            e->usedBy |= bitOf(index);
            ++learnt;
        }
    }
    return learnt;
}

int TextureStore::readDrawnSize(std::string_view line) {
    // "drawn NAME SCALE"
    line.remove_prefix(std::min(line.size(), std::string_view(kDrawnSizeWord).size() + 1));
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return 0;
    const std::string_view name = line.substr(0, space);
    const std::string number(line.substr(space + 1));
    char* end = nullptr;
    const float scale = std::strtof(number.c_str(), &end);
    const AssetManifest::Entry* m = manifest_.findPicture(name);
    if (!m || end == number.c_str() || *end != '\0' || !(scale > 0.0f) || scale > 1e4f) return 0;
    auto it = entries_.find(name);
    Entry* e = it != entries_.end() ? it->second.get() : nullptr;
    if (!e) {
        e = &addEntry(name, m);
        e->texture.width = m->width;
        e->texture.height = m->height;
    }
    e->drawnScale = std::max(e->drawnScale, scale);
    return 1;
}

int TextureStore::beginScene(int buildIndex) {
    const unsigned long long next = bitOf(buildIndex);
    if (jobEntry_) finishJob((jobEntry_->usedBy & next) != 0);
    int n = 0;
    for (auto& [name, e] : entries_) {
        const bool nextUses = (e->usedBy & next) && !e->oneAtATime;
        if (e->kept || e->placeholder || nextUses || !e->texture.handle) continue;
        SDL_DestroyTexture(e->texture.handle);
        e->texture.handle = nullptr;
        ++n;
    }
    queue_.clear();
    growing_.clear();
    sceneBegun_ = true;
    sceneIndex_ = buildIndex;
    return n;
}

void TextureStore::prefetch(int buildIndex) {
    const unsigned long long bit = bitOf(buildIndex);
    queue_.clear();
    for (auto& [name, e] : entries_) {
        if ((e->usedBy & bit) && !e->texture.handle && !e->placeholder && e->source && !e->oneAtATime)
            queue_.push_back(e.get());
    }
    // Largest last, so decoded first: a decode briefly needs its picture twice over, and the peak is
    // lowest while little else of the next scene is resident yet.
    std::sort(queue_.begin(), queue_.end(), [](const Entry* a, const Entry* b) {
        return static_cast<long>(a->source->width) * a->source->height <
               static_cast<long>(b->source->width) * b->source->height;
    });
}

int TextureStore::decodeQueued(double budgetMs) {
    if (queue_.empty() && growing_.empty() && !jobEntry_) return 0;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    // One picture at a time is read and decoded on a worker; its upload (the renderer's part) is here.
    while (true) {
        if (jobEntry_) {
            if (job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
            finishJob(true);
        }
        while (!queue_.empty() && (queue_.back()->texture.handle || queue_.back()->placeholder))
            queue_.pop_back();
        if (queue_.empty() && growing_.empty()) break;
        if (!queue_.empty()) {
            jobEntry_ = queue_.back();
            queue_.pop_back();
        } else {
            jobEntry_ = growing_.back();
            growing_.pop_back();
        }
        job_ = platform::inBackground(
            [path = manifest_.fullPath(*jobEntry_->source), held = heldSize(*jobEntry_)] {
                Decoded d = readPicture(path, held);
                // A failed decode leaves its message in SDL's storage for this thread, which SDL frees
                // only for threads it started.
                SDL_TLSCleanup();
                return d;
            });
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs >= budgetMs) break;
    }
    return static_cast<int>(queue_.size()) + (jobEntry_ ? 1 : 0);
}

bool TextureStore::restore(const Texture& t) {
    auto it = entries_.find(std::string_view(t.name));
    // The name finds the record and the address proves that the texture is the store's own; a
    // copy, or the texture behind white(), is refused.
    if (it == entries_.end() || &it->second->texture != &t) return false;
    Entry& e = *it->second;
    if (e.texture.handle) return true;
    ++restores_;
    return decodeInto(e, nullptr);
}

int TextureStore::resident() const {
    int n = 0;
    for (auto& [name, e] : entries_) n += e->texture.handle && !e->placeholder ? 1 : 0;
    return n;
}

const Sprite* TextureStore::sprite(std::string_view name) {
    return &load(name, nullptr)->sprite;
}

bool TextureStore::isPlaceholder(const Sprite* s) const {
    // The handle must be tested for null: a released picture has a null handle, which would equal
    // placeholder_ while no placeholder has been made.
    return s && s->texture && s->texture->handle && s->texture->handle == placeholder_;
}

const Sprite* TextureStore::white() {
    if (!whiteEntry_) {
        whiteEntry_ = std::make_unique<Entry>();
        white_ = solidTexture(renderer_, 0xFFFFFFFF, 1);
        whiteEntry_->texture = Texture{.name = "white", .width = 1, .height = 1, .handle = white_};
        whiteEntry_->sprite.texture = &whiteEntry_->texture;
        whiteEntry_->sprite.pixelsPerUnit = 1.0f;
    }
    return &whiteEntry_->sprite;
}

bool TextureStore::loadAll(std::string* error) {
    for (const AssetManifest::Entry& m : manifest_.entries()) {
        if (m.kind != "sprite" && m.kind != "ui") continue;
        // Goes through load(), so when this runs before the first beginScene() the pictures are
        // pinned for good.
        Entry* e = load(m.name, error);
        if (e->placeholder) {
            // The text is still empty when the picture had failed earlier, because load() then
            // reports nothing new.
            if (error && error->empty()) *error = "cannot load the picture \"" + m.name + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace eng

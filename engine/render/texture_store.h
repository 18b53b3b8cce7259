#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset_manifest.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

// Loads art by name (the file stem, "fire_truck_body") from the built assets, once, on first use.
// sprite() of a missing name is a broken scene: it prints the name and returns a visible placeholder
// (magenta), so the game never stops for it; hasSprite() tells.
//
// Pictures belong to the scenes that ask for them. The store learns which scenes (by build index) ask
// for which picture; when a scene gives way to the next, the pixels of every picture the next one is
// not known to use are freed (those asked for before the first scene stay for good), and a scene
// about to open can have its known pictures decoded ahead (prefetch, decodeQueued). The Sprite and
// Texture records themselves never go, so pointers stay valid; drawing a released picture decodes it
// again (restore()).
class TextureStore {
  public:
    // Read from the assets folder when the store is made, if it is there (see readUses).
    static constexpr const char* kScenePicturesFile = "scene_pictures.txt";
    static constexpr const char* kDrawnSizesFile = "drawn_sizes.txt";

    TextureStore(SDL_Renderer* renderer, const AssetManifest& manifest);
    ~TextureStore();

    // Stable for the store's life; the same pointer for the same name.
    const Sprite* sprite(std::string_view name);
    bool hasSprite(std::string_view name) const;
    // True for the placeholder that sprite() hands out for a missing or broken picture.
    bool isPlaceholder(const Sprite* s) const;
    // Pictures a scene shows one at a time (a stage after another): marked so, sprite() and the scene's
    // prefetch leave them undecoded and a scene change frees them; want() has one decoded on the worker
    // ahead of its turn (decodeQueued), release() frees it after. Drawing one that is not resident
    // decodes it on the spot. Unknown names are ignored.
    void showOneAtATime(std::string_view name);
    void want(std::string_view name);
    void release(std::string_view name);
    // A plain white 1x1 sprite, for coloured rectangles and particles without art.
    const Sprite* white();
    // Decodes every texture now (benchmarks, start-up checks); false names the first failure in `error`.
    bool loadAll(std::string* error);

    // Scene `buildIndex` is about to be built: frees every picture it is not known to use; what is
    // asked for from now on is its own. Returns how many were freed.
    int beginScene(int buildIndex);
    // Queues the pictures scene `buildIndex` is known to use and are not resident.
    void prefetch(int buildIndex);
    // What the store knows of which scene uses which picture, as text: a line a scene, its build index
    // then the picture names ("6 fire_station sky_hills ..."). drawnSizesText has a line a picture
    // drawn so far in this run, with the largest size it was drawn at, in screen pixels per picture
    // pixel as on a screen whose guaranteed area is 1080 pixels tall ("drawn sky_hills 0.750").
    // readUses adds either text to what is known (nothing is decoded; unknown names and malformed
    // lines are skipped) and returns the pictures it learnt of. A picture with a known drawn size is
    // decoded at that size on this screen (never above its own), a picture without one whole.
    static constexpr const char* kDrawnSizeWord = "drawn";
    // usesText also lists the pictures shown one at a time ("one-at-a-time stadium_inside").
    static constexpr const char* kOneAtATimeWord = "one-at-a-time";
    std::string usesText() const;
    std::string drawnSizesText() const;
    int readUses(std::string_view text);
    // Moves the queue on: pictures are read and decoded one at a time on a worker thread and uploaded
    // here (SDL textures are made on the render thread), until `budgetMs` has passed. Returns how many
    // are still to come. A picture asked for meanwhile is finished at once.
    int decodeQueued(double budgetMs);

    // Start-up: the store may be made before the renderer (null) and read the queued pictures on
    // another thread meanwhile; nothing else may touch the store while readQueued runs.
    void readQueued();
    void attachRenderer(SDL_Renderer* r) { renderer_ = r; }
    void uploadRead();

    // The pixels a picture is held at (zero: its own size).
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // A picture read and decoded, not yet uploaded.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        Size held;  // asked for
        bool opaque = false;
        std::string error;
    };
    // `t` was drawn at `scale` screen pixels per picture pixel, more than it is held at: a larger copy
    // is decoded on the worker (decodeQueued) and takes its place, the smaller one drawn meanwhile.
    void drawnLarger(const Texture& t, float scale);
    // Makes a released picture resident again (drawing calls it). False for a placeholder or a failure.
    bool restore(const Texture& t);
    // Pictures decoded again by drawing after their release, and pictures resident now (tests, benchmarks).
    long restores() const { return restores_; }
    int resident() const;

  private:
    struct Entry;
    Entry* load(std::string_view name, std::string* error);
    // A new record for `name`, not decoded, drawn from `source` (null: not in the manifest).
    Entry& addEntry(std::string_view name, const AssetManifest::Entry* source);
    // Decodes now, or uploads `ready` when the worker already decoded it.
    bool decodeInto(Entry& e, std::string* error, Decoded* ready = nullptr);
    // Decodes, made smaller where `held` is below the picture's size.
    static Decoded readPicture(const std::string& path, Size held);
    // What to hold `e` at on this screen: its largest drawn size there, never above its own.
    Size heldSize(const Entry& e) const;
    int readDrawnSize(std::string_view line);
    // Takes the worker's picture: uploads it when `keep`, else drops it.
    void finishJob(bool keep);

    SDL_Renderer* renderer_;
    const AssetManifest& manifest_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
    std::unique_ptr<Entry> whiteEntry_;
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* white_ = nullptr;
    static unsigned long long bitOf(int buildIndex);
    bool sceneBegun_ = false;  // pictures asked for before the first scene are kept for good
    int sceneIndex_ = -1;
    long restores_ = 0;
    std::vector<Entry*> queue_;
    std::vector<Entry*> growing_;  // drawn larger than held, or wanted
    std::future<Decoded> job_;
    Entry* jobEntry_ = nullptr;
    std::vector<std::pair<Entry*, Decoded>> read_;
};

}  // namespace eng

#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace eng {

class AssetManifest;

// Clips by name, loaded on first use from the manifest's sound, voice and music entries (looked up
// in that order). Owned by the AudioSystem; clips live as long as the store.
class AudioClipStore {
  public:
    AudioClipStore() = default;
    AudioClipStore(const AudioClipStore&) = delete;
    AudioClipStore& operator=(const AudioClipStore&) = delete;

    // The manifest must outlive the store (or be replaced before the next lookup).
    void setManifest(const AssetManifest* manifest) { manifest_ = manifest; }
    // The clip named `name`, loading it if needed. An unknown or unreadable name gives nullptr and one
    // line on stderr (once per name).
    AudioClip* get(std::string_view name);
    // Takes a clip made elsewhere (tests, generated sounds); a clip of the same name is replaced.
    AudioClip* add(std::unique_ptr<AudioClip> clip);
    // Loads every sound, voice and music entry now (start-up), so no file is read during play.
    // Returns the number that failed.
    int preloadAll();
    void clear() { clips_.clear(); }
    size_t size() const { return clips_.size(); }

  private:
    AudioClip* load(std::string_view name);

    const AssetManifest* manifest_ = nullptr;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace eng

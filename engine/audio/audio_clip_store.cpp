/*
 * Keeps loaded clips by name and loads missing ones on first request through the manifest. The
 * store owns the clips and hands out raw pointers. A failed load leaves no entry, so the next get
 * tries again, though the message is printed only once per name.
 */
#include "engine/audio/audio_clip_store.h"

#include <cstdio>

#include "engine/core/asset_manifest.h"

namespace eng {

namespace {
constexpr const char* kClipKinds[] = {"sound", "voice", "music"};
}

AudioClip* AudioClipStore::get(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
    return load(name);
}

// A clip already held under the same name is destroyed here, so pointers to it stop being valid.
AudioClip* AudioClipStore::add(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    AudioClip* raw = clip.get();
    clips_[clip->name()] = std::move(clip);
    return raw;
}

AudioClip* AudioClipStore::load(std::string_view name) {
    std::string why = "no such sound in the asset manifest";
    if (manifest_) {
        for (const char* kind : kClipKinds) {
            const AssetManifest::Entry* e = manifest_->find(kind, name);
            if (!e) continue;
            std::string error;
            auto clip = AudioClip::load(std::string(name), manifest_->fullPath(*e), &error);
            if (clip) return add(std::move(clip));
            // A listed file that fails to load ends the search; later kinds aren't tried.
            why = error;
            break;
        }
    } else {
        why = "no asset manifest is set";
    }
    if (reported_.insert(std::string(name)).second) {
        std::fprintf(stderr, "rescue-squad: audio clip \"%.*s\": %s\n", int(name.size()), name.data(),
                     why.c_str());
    }
    return nullptr;
}

int AudioClipStore::preloadAll() {
    if (!manifest_) return 0;
    int failed = 0;
    for (const auto& e : manifest_->entries()) {
        if (e.kind != "sound" && e.kind != "voice" && e.kind != "music") continue;
        if (clips_.count(e.name)) continue;
        if (!load(e.name)) ++failed;
    }
    return failed;
}

}  // namespace eng

/*
 * Holds two scenes: an active one that is swapped on a change, and a persistent one that outlives
 * such swaps. Both loadScene forms and reloadActive only record a build index in pending_, so a
 * later request replaces an earlier one; applyPending does the teardown and the build. Lookups try
 * the active scene first, so an object there hides a kept one that also matches. Both slots hold a
 * scene from construction on, so lookups need no null check.
 */
#include "engine/core/scene_manager.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/wiring.h"

namespace eng {

SceneManager::SceneManager(BuildTable table)
    : table_(std::move(table)),
      active_(std::make_unique<Scene>(-1, "")),
      persistent_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {
    active_->goLive();
    persistent_->goLive();
}

SceneManager::~SceneManager() {
    shutdown();
}

void SceneManager::shutdown() {
    replace(active_, -1, "");
    replace(persistent_, -2, "DontDestroyOnLoad");
}

void SceneManager::replace(std::unique_ptr<Scene>& slot, int buildIndex, std::string name) {
    // An empty stand-in takes the slot before the old scene goes: scripts that look objects up from
    // onDisable/onDestroy find nothing there instead of reaching through a null scene.
    std::unique_ptr<Scene> old = std::exchange(slot, std::make_unique<Scene>(buildIndex, std::move(name)));
    old.reset();
}

bool SceneManager::loadScene(int buildIndex) {
    if (!table_.byIndex(buildIndex)) {
        std::fprintf(stderr, "rescue-squad: no scene with build index %d\n", buildIndex);
        return false;
    }
    pending_ = buildIndex;
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    const BuildTable::Entry* e = table_.byName(name);
    if (!e) {
        std::fprintf(stderr, "rescue-squad: no scene named \"%.*s\"\n", static_cast<int>(name.size()),
                     name.data());
        return false;
    }
    pending_ = e->index;
    return true;
}

void SceneManager::reloadActive() {
    // Until the first scene opens the active index is -1, and then nothing is requested.
    if (active_->buildIndex() >= 0) pending_ = active_->buildIndex();
}

void SceneManager::preload(int buildIndex) {
    if (table_.byIndex(buildIndex) && Engine::exists()) Engine::current().scenePreload(buildIndex);
}

void SceneManager::dontDestroyOnLoad(GameObject& go) {
    if (&go.scene() == persistent_.get()) return;
    // transfer takes a root with its subtree, so keeping a nested object also keeps everything
    // else under its topmost ancestor.
    GameObject* root = &go;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    go.scene().transfer(*root, *persistent_);
}

GameObject* SceneManager::find(std::string_view nameOrPath) const {
    if (GameObject* g = active_->find(nameOrPath)) return g;
    return persistent_->find(nameOrPath);
}

GameObject* SceneManager::findActive(std::string_view nameOrPath) const {
    if (GameObject* g = active_->findActive(nameOrPath)) return g;
    return persistent_->findActive(nameOrPath);
}

GameObject* SceneManager::findWithTag(std::string_view tag) const {
    if (GameObject* g = active_->findWithTag(tag)) return g;
    return persistent_->findWithTag(tag);
}

bool SceneManager::applyPending() {
    if (pending_ < 0) return false;
    const BuildTable::Entry* e = table_.byIndex(pending_);
    // Cleared before any script runs, so a change requested during the teardown or the build stays
    // pending for the next call.
    pending_ = -1;
    if (!e) return false;
    replace(active_, -1, "");
    if (Engine::exists()) {
        Engine::current().sceneUnloaded();
        Engine::current().sceneLoading(e->index);
    }
    active_ = std::make_unique<Scene>(e->index, e->name);
    e->build(*active_);
    // Throws before goLive, so loads_ and the listeners only ever see scenes that went live.
    checkWiring(*active_);
    active_->goLive();
    ++loads_;
    for (auto& l : listeners_) l(*active_);
    return true;
}

}  // namespace eng

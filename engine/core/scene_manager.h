#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/build_table.h"
#include "engine/core/scene.h"

namespace eng {

// Opens scenes by build index or name. A change requested during a frame happens at its end: the old
// scene is torn down whole (its scripts' timed steps, routines and tweens with it), then the new one is
// built and goes live; its scripts start before their first update.
class SceneManager {
  public:
    explicit SceneManager(BuildTable table);
    ~SceneManager();

    // Requests a change; false (and a message on stderr) for an unknown scene.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    void reloadActive();
    // Says which scene is likely to open next (the loading scene knows): the engine's systems may
    // prepare its assets meanwhile. Opening another scene, or none, is harmless.
    void preload(int buildIndex);
    bool changePending() const { return pending_ >= 0; }

    Scene& active() { return *active_; }
    // Holds objects kept across scene loads.
    Scene& persistent() { return *persistent_; }
    void dontDestroyOnLoad(GameObject& go);

    // Searches the active scene, then the kept objects.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findActive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        if (T* t = active_->findObjectOfType<T>()) return t;
        return persistent_->findObjectOfType<T>();
    }

    const BuildTable& table() const { return table_; }
    // Applies a pending change now; returns true when a scene was opened. Throws WiringError, before the
    // new scene goes live, when a script of it lacks an object it requires. Engine calls it at the end of
    // the frame; tests and the runner may call it directly to open the first scene.
    bool applyPending();
    // Called after each scene has been built and gone live (trace, tests).
    void onSceneLoaded(std::function<void(Scene&)> listener) { listeners_.push_back(std::move(listener)); }
    int loadCount() const { return loads_; }
    // Tears down every scene, kept objects included (engine shutdown).
    void shutdown();

  private:
    static void replace(std::unique_ptr<Scene>& slot, int buildIndex, std::string name);

    BuildTable table_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pending_ = -1;
    int loads_ = 0;
    std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace eng

#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/build_table.h"
#include "engine/core/engine_system.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"

namespace eng {

// The frame loop and the owner of every platform service. Exactly one exists at a time; scripts and
// components reach it through Engine::current().
//
// One frame: systems' beginFrame (input) -> fixed steps (scripts' fixedUpdate, then systems' fixedStep,
// per 0.02 s of scaled time; none at time scale 0) -> update -> routines after update -> due timed steps
// -> systems' afterUpdate (tweens...) -> lateUpdate -> draw -> end-of-frame routines -> destruction ->
// scene change.
class Engine {
  public:
    explicit Engine(BuildTable table);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // Systems are kept in the order added and called in that order; each type at most once.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }
    // Like system<T>() but a missing system is a programming error: prints and aborts.
    template <class T>
    T& require() const {
        if (T* t = system<T>()) return *t;
        missingSystem(typeid(T).name());
    }

    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }

    // Advances one frame of `realDt` seconds.
    void frame(float realDt);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Used by scenes when an object goes, and when the active scene has been torn down.
    void notifyDestroyed(GameObject& go);
    void sceneUnloaded();
    void sceneLoading(int buildIndex);
    void scenePreload(int buildIndex);

  private:
    [[noreturn]] static void missingSystem(const char* name);
    void settleAll();

    static Engine* current_;
    SceneManager scenes_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    float fixedAccumulator_ = 0.0f;
    bool quit_ = false;
};

}  // namespace eng

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

// Keeps its object across scene loads, once: the first T created wins, and a copy that a later scene
// brings along destroys its own object at once.
template <class T>
class KeptSingleton : public eng::Behaviour {
  public:
    static inline T* instance = nullptr;
    static T* Instance() { return instance; }

    void awake() override {
        if (instance && instance != this) {
            gameObject().destroy();
            return;
        }
        instance = static_cast<T*>(this);
        eng::Engine::current().scenes().dontDestroyOnLoad(gameObject());
    }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

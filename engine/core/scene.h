#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Behaviour;

// One loaded scene: the objects it owns, in creation order, and its scripts.
// Scene files build a scene by creating objects and wiring fields; the scene goes live afterwards
// (awake for every active object, then onEnable), so wiring order never matters.
class Scene {
  public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    // By name anywhere in the scene, or by a path from a root ("Canvas/Panel/Yes"); inactive objects
    // included; the first in creation order. nullptr when none matches.
    GameObject* find(std::string_view nameOrPath) const;
    // The same, active objects only.
    GameObject* findActive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* findObjectOfType() const {
        for (auto& o : objects_) {
            if (o->destroyed()) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every script of the scene, in creation order (entries of destroyed scripts are null until the frame
    // ends).
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    // Script phases, driven by Engine.
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    // Initialises components added since the last call: awake where the object is active, then
    // activation. Called after each phase and after building.
    void settle();
    // Destroys the objects marked during the frame, children first.
    void flushDestroyed();
    bool live() const { return live_; }
    void goLive();
    // Moves a root object and its subtree into `target` (objects kept across scene loads).
    void transfer(GameObject& root, Scene& target);

  private:
    friend class GameObject;
    friend class Component;
    void attached(Component& c);
    // fixedUpdate and update: the same pass over the scripts, starting those not yet started.
    template <void (Behaviour::*Hook)()>
    void runUpdates();
    void destroyNow(GameObject& go);
    bool matches(const GameObject& go, std::string_view nameOrPath) const;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Component*> pending_;
    bool live_ = false;
    bool anyDestroyed_ = false;
    bool behavioursRemoved_ = false;
};

}  // namespace eng

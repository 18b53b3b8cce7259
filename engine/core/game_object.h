#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

// A node of a scene: name, tag, layer, active flag, a transform and components.
// Objects are owned by their scene (see Scene::createObject); pointers to them stay valid until the end
// of the frame in which they are destroyed.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    // Physics layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int l) {
        layer_ = l;
        ++layerChanges_;
    }
    // Counts every layer change, process-wide (physics refilters only when it moved).
    static unsigned long long layerChangeCount() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Showing and hiding: children follow. Components get their activation hooks at once.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // Path from the scene root, names joined by '/'.
    std::string path() const;

    // Adds a component. Its awake and activation come when the scene next settles (after the current
    // script callback), so the caller may wire its fields first.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children()) {
            if (auto* t = ch->gameObject().getComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks the object (and its children) for destruction at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyRequested_; }

  private:
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    // Activation changed for this subtree (after setActive or re-parenting).
    void hierarchyChanged(bool wasActive);
    void refreshSubtree();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    // Its components have heard onDisable/onDestroy (Scene::flushDestroyed).
    bool tornDown_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    static inline unsigned long long layerChanges_ = 0;
};

}  // namespace eng

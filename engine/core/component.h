#pragma once

namespace eng {

class GameObject;
class Transform;
class Scene;

// Something attached to a GameObject: a sprite, a body, a script. Owned by its object.
//
// Lifecycle contract (driven by the scene, never by the component itself):
//   attach -> [first time the object is active in the hierarchy: awake] -> activation(true)/activation(false)
//   as isActiveAndEnabled() changes -> detach (object still intact) -> destructor.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, its object active in the hierarchy, and initialised by its scene.
    bool isActiveAndEnabled() const { return active_; }
    bool initialised() const { return initialised_; }

  protected:
    Component() = default;
    // Called once, the first time the object is active in the hierarchy after being attached.
    virtual void onAwake() {}
    // Called each time isActiveAndEnabled() turns on or off.
    virtual void onActivation(bool /*active*/) {}
    // Called before the component is destroyed, while its object is still whole.
    virtual void onDetach() {}

  private:
    friend class GameObject;
    friend class Scene;
    // Re-evaluates activity and fires the hooks; called by the object and the scene.
    void refreshActivation();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool awoken_ = false;
    bool initialised_ = false;
};

}  // namespace eng

/*
 * Keeps components in step with the active flags of their object and its ancestors. A flag change
 * reaches refreshSubtree only if the effective state changed, and each object's own components are
 * refreshed before its children. Destruction is just a mark here; the scene removes the objects
 * later.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    hierarchyChanged(was);
}

void GameObject::hierarchyChanged(bool wasActive) {
    // Under an inactive parent, setActive(true) gives false both before and after, so no hook
    // runs.
    if (wasActive == activeInHierarchy()) return;
    refreshSubtree();
}

void GameObject::refreshSubtree() {
    // Until the scene is live, its components stay in the pending list and get their hooks when it
    // settles.
    if (!scene_->live()) return;
    for (auto& c : components_) c->refreshActivation();
    // Children may be re-parented by the hooks above; iterate over a snapshot of the pointers.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* k : kids) k->gameObject().refreshSubtree();
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->attached(ref);
}

void GameObject::destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    scene_->anyDestroyed_ = true;
    for (Transform* k : transform_.children()) k->gameObject().destroy();
}

}  // namespace eng

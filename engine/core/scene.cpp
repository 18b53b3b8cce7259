#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace eng {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    // Tear down whole: every script hears onDisable/onDestroy while the rest of the scene still exists.
    // By index: a hook may still create objects here.
    for (auto& o : objects_) o->destroyRequested_ = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
        for (auto& c : objects_[i]->components_) {
            if (c->active_) {
                c->active_ = false;
                c->onActivation(false);
            }
        }
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (Engine::exists()) Engine::current().notifyDestroyed(o);
        for (auto& c : o.components_) {
            if (c->initialised_) c->onDetach();
        }
    }
    for (auto& o : objects_) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    if (parent) go.transform().setParent(&parent->transform(), false);
    return go;
}

bool Scene::matches(const GameObject& go, std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) return go.name() == nameOrPath;
    // A path is matched from its last name upwards; its first name must be a root.
    const Transform* t = &go.transform();
    std::string_view rest = nameOrPath;
    while (true) {
        size_t slash = rest.rfind('/');
        std::string_view last = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        if (!t || t->gameObject().name() != last) return false;
        if (slash == std::string_view::npos) return t->parent() == nullptr;
        rest = rest.substr(0, slash);
        t = t->parent();
    }
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    for (auto& o : objects_) {
        if (!o->destroyed() && matches(*o, nameOrPath)) return o.get();
    }
    // A path may also start below a root ("Panel/Yes" for "Canvas/Panel/Yes").
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (auto& o : objects_) {
            if (o->destroyed()) continue;
            if (Transform* t = o->transform().find(nameOrPath)) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* Scene::findActive(std::string_view nameOrPath) const {
    for (auto& o : objects_) {
        if (!o->destroyed() && o->activeInHierarchy() && matches(*o, nameOrPath)) return o.get();
    }
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (auto& o : objects_) {
            if (o->destroyed()) continue;
            Transform* t = o->transform().find(nameOrPath);
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (!o->destroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& o : objects_) {
        if (!o->destroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    }
}

void Scene::attached(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    pending_.push_back(&c);
}

void Scene::goLive() {
    if (live_) return;
    live_ = true;
    settle();
}

void Scene::settle() {
    if (!live_ || pending_.empty()) return;
    // Hooks may add more components; take the batch first.
    std::vector<Component*> batch;
    batch.swap(pending_);
    for (Component* c : batch) c->initialised_ = true;
    // Every awake of the batch before any onEnable, so scripts may look each other up in onEnable.
    for (Component* c : batch) {
        if (!c->awoken_ && c->owner_->activeInHierarchy() && !c->owner_->destroyed()) {
            c->awoken_ = true;
            c->onAwake();
        }
    }
    for (Component* c : batch) c->refreshActivation();
    if (!pending_.empty()) settle();
}

void Scene::runStarts() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->start();
        }
    }
}

template <void (Behaviour::*Hook)()>
void Scene::runUpdates() {
    // By index: a hook may add scripts, which join this pass.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->isActiveAndEnabled()) continue;
        if (!b->started_) {
            b->started_ = true;
            b->start();
            // A start that disabled its script or deactivated its object leaves it out from here on.
            if (!b->isActiveAndEnabled()) continue;
        }
        (b->*Hook)();
    }
}

void Scene::fixedUpdate() {
    runUpdates<&Behaviour::fixedUpdate>();
}

void Scene::update() {
    runUpdates<&Behaviour::update>();
}

void Scene::lateUpdate() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->lateUpdate();
    }
}

void Scene::destroyNow(GameObject& go) {
    for (auto& c : go.components_) {
        if (c->active_) {
            c->active_ = false;
            c->onActivation(false);
        }
    }
    if (Engine::exists()) Engine::current().notifyDestroyed(go);
    for (auto& c : go.components_) {
        if (c->initialised_) c->onDetach();
        Component* raw = c.get();
        pending_.erase(std::remove(pending_.begin(), pending_.end(), raw), pending_.end());
        for (auto& b : behaviours_) {
            if (b == raw) {
                b = nullptr;
                behavioursRemoved_ = true;
            }
        }
    }
}

void Scene::flushDestroyed() {
    if (!anyDestroyed_) return;
    // Children were marked with their parents. Hooks run by destroyNow may mark objects anywhere in the
    // list (before this one too) and create new ones: index loops, repeated until no new mark appears,
    // so every marked object hears its hooks before any goes.
    while (anyDestroyed_) {
        anyDestroyed_ = false;
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject& o = *objects_[i];
            if (o.destroyRequested_ && !o.tornDown_) {
                o.tornDown_ = true;
                destroyNow(o);
            }
        }
    }
    // Then detach every marked object from survivors.
    for (auto& o : objects_) {
        if (!o->destroyRequested_) continue;
        Transform* p = o->transform_.parent_;
        if (p && !p->gameObject().destroyRequested_) o->transform_.detachFromParent();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested_; });
    if (behavioursRemoved_) {
        std::erase(behaviours_, nullptr);
        behavioursRemoved_ = false;
    }
}

void Scene::transfer(GameObject& root, Scene& target) {
    if (root.transform().parent()) root.transform().setParent(nullptr, true);
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* k : subtree[i]->transform().children()) subtree.push_back(&k->gameObject());
    }
    for (GameObject* go : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [go](auto& p) { return p.get() == go; });
        if (it == objects_.end()) continue;
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
        go->scene_ = &target;
        for (auto& c : go->components_) {
            Component* raw = c.get();
            if (auto* b = dynamic_cast<Behaviour*>(raw)) {
                std::erase(behaviours_, b);
                target.behaviours_.push_back(b);
            }
            if (std::find(pending_.begin(), pending_.end(), raw) != pending_.end()) {
                std::erase(pending_, raw);
                target.pending_.push_back(raw);
            }
        }
    }
    target.live_ = true;
}

}  // namespace eng

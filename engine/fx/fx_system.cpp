/*
 * Keeps the lists of active animators and particle effects and drives them from afterUpdate():
 * animators advance, effects step, then collisions are delivered. Callbacks run during these walks
 * and may add or remove components, so an added one is appended and a removed one leaves a null
 * until the walks are over. The lists hold plain pointers, so a component must remove itself
 * before it dies.
 */
#include "engine/fx/fx_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"

namespace eng {

FxSystem::FxSystem(ParticleCollisionQuery* query) : query_(query) {
    effects_.reserve(64);
    animators_.reserve(64);
}

FxSystem::~FxSystem() = default;

FxSystem* FxSystem::find() {
    return Engine::exists() ? Engine::current().system<FxSystem>() : nullptr;
}

void FxSystem::add(ParticleSystem& ps) {
    if (std::find(effects_.begin(), effects_.end(), &ps) == effects_.end()) effects_.push_back(&ps);
}

void FxSystem::remove(ParticleSystem& ps) {
    removeFrom(effects_, ps);
}

void FxSystem::add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void FxSystem::remove(Animator& a) {
    removeFrom(animators_, a);
}

// Erasing during a walk would shift the next item into the current index and the loop would step
// past it; a null keeps the others in place.
template <class T>
void FxSystem::removeFrom(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (walking_) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

template <class T>
void FxSystem::compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

int FxSystem::particleSystemCount() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](auto* p) { return p; }));
}

int FxSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](auto* p) { return p; }));
}

void FxSystem::afterUpdate(float dt, float /*unscaledDt*/) {
    // With no scaled time, as in a pause, nothing moves and no collisions are delivered.
    if (dt <= 0.0f) return;
    if (!query_) physicsQuery_.refresh();
    ParticleCollisionQuery& query = collisionQuery();
    walking_ = true;
    // Animators first, so effects emit from where their objects are drawn this frame. Indexes, not
    // iterators: an object shown by a callback registers (appends) while the lists are walked.
    for (size_t i = 0; i < animators_.size(); ++i) {
        if (Animator* a = animators_[i]) a->advance(dt);
    }
    for (size_t i = 0; i < effects_.size(); ++i) {
        if (ParticleSystem* ps = effects_[i]) ps->step(dt, &query);
    }
    // Collisions wait for a second walk, so their callbacks run only after the effects have
    // stepped.
    for (size_t i = 0; i < effects_.size(); ++i) {
        if (ParticleSystem* ps = effects_[i]) ps->deliverCollisions();
    }
    walking_ = false;
    compact(animators_);
    compact(effects_);
}

}  // namespace eng

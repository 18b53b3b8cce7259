/*
 * Derives a component's active state from its own switch and its object's state, and fires the
 * hooks on changes.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace eng {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshActivation();
}

void Component::refreshActivation() {
    if (!initialised_ || !owner_) return;
    bool objectActive = owner_->activeInHierarchy() && !owner_->destroyed();
    if (objectActive && !awoken_) {
        // Set before the hook so a nested refresh cannot awake twice. Disabled components awake
        // too; enabled_ is read afterwards, so disabling itself in onAwake() prevents activation.
        awoken_ = true;
        onAwake();
    }
    bool now = enabled_ && objectActive;
    if (now == active_) return;
    active_ = now;
    onActivation(now);
}

}  // namespace eng

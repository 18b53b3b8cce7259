/*
 * Keeps the active skies in one shared list in order of activation, and current() gives the front
 * one.
 */
#include "engine/render/sky.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<Sky*>& registry() {
    static std::vector<Sky*> skies;
    return skies;
}
}  // namespace

Sky::~Sky() {
    unregister();
}

Sky* Sky::current() {
    return registry().empty() ? nullptr : registry().front();
}

void Sky::onActivation(bool active) {
    if (active && !registered_) {
        registry().push_back(this);
        registered_ = true;
    } else if (!active) {
        unregister();
    }
}

void Sky::onDetach() {
    unregister();
}

void Sky::unregister() {
    // Deactivation, detaching and destruction all come here, so calls after the first must do
    // nothing.
    if (!registered_) return;
    registered_ = false;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace eng

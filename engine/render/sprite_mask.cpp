/*
 * Keeps the active masks in one shared list that callers walk by index below activeCount(), with
 * activation appending a mask and deactivation, detaching or destruction taking it out.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

namespace {
std::vector<SpriteMask*>& registry() {
    static std::vector<SpriteMask*> masks;
    return masks;
}
}  // namespace

SpriteMask::~SpriteMask() {
    unregister();
}

int SpriteMask::activeCount() {
    return static_cast<int>(registry().size());
}

// Removal shifts later masks down, so an index holds only until the list changes.
SpriteMask* SpriteMask::active(int i) {
    auto& r = registry();
    return (i >= 0 && i < static_cast<int>(r.size())) ? r[static_cast<size_t>(i)] : nullptr;
}

Rect SpriteMask::worldRect() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // A mirrored object has negative scale: size 2 at -1.5 still gives w = 3.
    float w = std::abs(size_.x * s.x);
    float h = std::abs(size_.y * s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void SpriteMask::onActivation(bool active) {
    if (active && !registered_) {
        registry().push_back(this);
        registered_ = true;
    } else if (!active) {
        unregister();
    }
}

void SpriteMask::onDetach() {
    unregister();
}

void SpriteMask::unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace eng

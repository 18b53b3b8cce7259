/*
 * Builds the tween from its recipe on first use and drives that one handle afterwards, building
 * again only when the handle no longer refers to a live tween.
 */
#include "engine/tween/tween_preset.h"

#include <cstdio>

#include "engine/core/game_object.h"

namespace eng {

bool TweenPreset::build() {
    if (!recipe) {
        std::fprintf(stderr, "rescue-squad: tween preset on \"%s\" has no recipe\n",
                     gameObject().path().c_str());
        return false;
    }
    tween_ = recipe(gameObject());
    // Keeping the finished tween lets restart() replay it without reading a new start value.
    tween_.autoKill(false);
    return true;
}

void TweenPreset::play() {
    if (tween_.active()) {
        tween_.play();
    } else {
        build();
    }
}

void TweenPreset::pause() {
    tween_.pause();
}

void TweenPreset::restart() {
    if (tween_.active()) {
        tween_.restart();
    } else {
        build();
    }
}

void TweenPreset::onAwake() {
    if (autoplay) play();
}

void TweenPreset::onDetach() {
    tween_.kill();
}

}  // namespace eng

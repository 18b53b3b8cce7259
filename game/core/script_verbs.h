#pragma once

#include "engine/core/game_object.h"
#include "game/core/sound_manager.h"

// The verbs every scene script uses, in one place.

// Shows or hides an object that the scene is required to wire (see Behaviour::listRequired).
inline void show(eng::GameObject& go, bool on = true) {
    go.setActive(on);
}
inline void hide(eng::GameObject& go) {
    go.setActive(false);
}
// The same for a field that a scene may leave unset by design.
inline void showIfSet(eng::GameObject* go, bool on = true) {
    if (go) go->setActive(on);
}

// The scene's sound manager; every scene has one (addSceneBasics).
inline SoundManager& sound() {
    return *SoundManager::instance;
}

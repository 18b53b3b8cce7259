#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/fx/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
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

// For listRequired: `go` is set and carries a T.
template <class T>
bool has(const eng::GameObject* go) {
    return go && go->getComponent<T>() != nullptr;
}

// The pointer went down this frame inside the bounds of `go`'s 2D collider, `go` being active and its
// collider required by the caller's listRequired.
inline bool tappedThisFrame(const eng::GameObject& go) {
    return eng::Input::pointerPressedThisFrame() && go.activeInHierarchy() &&
           go.getComponent<eng::Collider>()->bounds().contains(eng::Input::pointerWorld());
}

// A component of `go` that the caller's listRequired has checked for.
template <class T>
T& required(const eng::GameObject& go) {
    return *go.getComponent<T>();
}

// For listRequired: `go` is set and its child `i` carries a T.
template <class T>
bool childHas(const eng::GameObject* go, int i) {
    return go && go->transform().childCount() > i && has<T>(&go->transform().child(i).gameObject());
}

// Runs or freezes the object's animator, when it has one.
inline void setAnimator(eng::GameObject& go, bool on) {
    if (auto* a = go.getComponent<eng::Animator>()) a->setEnabled(on);
}

// The scene's sky takes one of `skies`, drawn uniformly; an empty list leaves it as it is.
inline void pickSky(const std::vector<eng::SkyMaterial>& skies) {
    if (skies.empty()) return;
    const auto& m = skies[eng::Random::index(skies.size())];
    if (eng::Sky* sky = eng::Sky::current()) sky->setMaterial(m);
}

// A full-screen black image's colour tween to black (0, 0, 0, 1) or to clear (0, 0, 0, 0).
inline eng::Tween blackFade(eng::GameObject& black, bool toBlack, float duration) {
    return eng::Tween::color(black, toBlack ? eng::Color{0, 0, 0, 1} : eng::Color{0, 0, 0, 0}, duration);
}

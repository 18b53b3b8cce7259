#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class Engine;
class GameObject;
class UiText;
}  // namespace eng

// Draws the built-in advert provider's full-screen placeholder while an advert shows: a dark cover
// that takes every press, a line for the grown-up, the rewarded countdown, and a close button
// ("AdClose"). Kept across scene loads.
class AdvertOverlay : public eng::Behaviour {
public:
    static void create(eng::Engine& engine);
    void update() override;

    eng::GameObject* panel = nullptr;
    eng::UiText* countdown = nullptr;

private:
    // The whole seconds the countdown shows (-1: none), so its text is built only when it changes.
    int shownSeconds_ = -1;
};

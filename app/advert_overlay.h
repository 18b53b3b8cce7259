#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"

namespace eng {
class Engine;
class GameObject;
class UiText;
}  // namespace eng

// Draws the built-in advert provider's full-screen placeholder while an advert shows: a dark cover
// that takes every press, a line for the grown-up, the rewarded countdown, and a close button
// ("AdClose"). Kept across scene loads. When the advert goes (closed, or ended by itself) the game's
// presses are ignored for a moment, so a tap meant for the advert never lands on what was under it.
class AdvertOverlay : public eng::Behaviour {
  public:
    // The close button, on the 1920 x 1080 canvas: along the top, well left of the settings gear, where
    // no scene has a button (the corners hold the gear, the back buttons, the pedals and the arrows; the
    // middle of the top the catch count).
    static constexpr eng::Vec2 kCloseAt{330.0f, 430.0f};
    static constexpr eng::Vec2 kCloseSize{180.0f, 180.0f};
    // Real seconds the game's presses are ignored after the advert has gone.
    static constexpr float kPressPause = 0.5f;

    static void create(eng::Engine& engine);
    void update() override;

    eng::GameObject* panel = nullptr;
    eng::UiText* countdown = nullptr;

  private:
    // The whole seconds the countdown shows (-1: none), so its text is built only when it changes.
    int shownSeconds_ = -1;
};

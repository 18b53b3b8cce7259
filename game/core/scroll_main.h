#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class SpriteRenderer;
}

// Scrolls its object's picture sideways every frame, whatever the game is doing (menus, title screens).
class scrollMain : public eng::Behaviour {
  public:
    float scrollSpeed = 0.0f;             // texture widths per second
    eng::SpriteRenderer* rand = nullptr;  // taken from the object when the scene starts
    float offset = 0.0f;

    void start() override;
    void update() override;
};

#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class SpriteRenderer;
}

// Scrolls its object's picture sideways by its texture offset. Stands still while a scripted sequence
// runs (GameManager.CutScene) or while `mover` is set; the pedals write `mover` and `scrollSpeed`.
class ScrollBackGround : public eng::Behaviour {
  public:
    float scrollSpeed = 0.0f;             // texture widths per second; negative scrolls the other way
    eng::SpriteRenderer* rand = nullptr;  // taken from the object when the scene starts
    // Copies of the picture beside it that scroll with it, for views wider than the picture.
    std::vector<eng::SpriteRenderer*> beside;
    bool mover = false;
    float offset = 0.0f;

    void start() override;
    void update() override;
};

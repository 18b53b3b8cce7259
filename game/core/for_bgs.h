#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// Chooses the background set of a scene, with rain on every third set-up since launch.
class ForBgs : public eng::Behaviour {
  public:
    std::vector<eng::GameObject*> Bgs;
    eng::GameObject* Rain = nullptr;
    eng::GameObject* FullBg = nullptr;  // kept for the scenes that wire it; not used

    // Shows Bgs[GameManager.BG], counts the set-up in GameManager.ForRain (rain on multiples of 3) and
    // picks one of the background's two looks.
    void ForBackgrounds();
    // Shows child 0 or child 1 of `obj`, with equal chance.
    void game(eng::GameObject* obj);
};

#pragma once

#include "game/boat/fish_control.h"

namespace eng {
class GameObject;
}

// A sad fish of scene 11, the polluted sea: it swims like the fish of the picking (to x 10 on the
// right), and it carries the cut-scene's clock: the voice, the river's sound, and after 12 s the
// transition picture, then the picking (scene 12) directly.
class fishMoveSad : public fishControl {
  public:
    eng::GameObject* cav = nullptr;  // the transition picture

    fishMoveSad() { rightX = 10.0f; }

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void forTransition();
    void forLoadScene();
    void fordelaySound();
};

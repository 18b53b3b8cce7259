#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// A vehicle's tyre animations ("tyreback", "tyreforward" on each tyre's animator) and a simple
// back-then-forward drive.
class TruckControl : public eng::Behaviour {
  public:
    std::vector<eng::GameObject*> Tyres;
    float AnimTime1 = 1.0f;  // seconds of the drive to posx
    float AnimTime2 = 1.0f;  // seconds of the drive to posx2
    float posx = 0.0f;       // world x
    float posx2 = 0.0f;      // world x

    // Active 0: every tyre's animator off. Otherwise on, rolling back (x = -1) or forward (x = 1); any
    // other x only switches them on.
    void AnimationControlTyre(int Active, int x);
    // Backs to posx, then drives forward to posx2, both at an even speed.
    void TruckMove();
};

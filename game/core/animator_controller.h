#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// Switches the animators of a group of objects on and off together (a vehicle's moving parts).
class AnimatorController : public eng::Behaviour {
  public:
    std::vector<eng::GameObject*> Items;

    // Non-zero enables, zero disables the animator of every item, in list order.
    void Anim(int check);
};

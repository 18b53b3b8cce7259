#pragma once

#include "engine/core/behaviour.h"

// The gameplay choice (scene 18): each button carries the build index it leads to.
class GameplaySelection : public eng::Behaviour {
  public:
    bool isSelect = false;
    void selection(int x);
};

#pragma once

#include "engine/core/behaviour.h"

// The screen of a scene that is not built yet ("Coming soon!"). Its one way on is back, heard like
// every back button of the game.
class StandInScreen : public eng::Behaviour {
  public:
    int backTarget = 5;  // the scene the back button opens, through the loading scene

    void forBack();
};

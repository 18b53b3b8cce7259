#pragma once

#include <vector>

#include "game/menus/grid_selection.h"

// The level grid of the chosen car: records the chosen level in GameManager.LevelChoosed.
class LevelSelection : public GridSelection {
  public:
    std::vector<eng::GameObject*> Levels;
    std::vector<eng::GameObject*> buttons;
    int count = 0;
    void start() override;
    void Selected(int x);
};

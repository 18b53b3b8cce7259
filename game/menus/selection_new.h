#pragma once

#include "game/menus/grid_selection.h"

// The car grid: records the chosen car in GameManager.CarChoosed; the panel's next button leaves.
class SelectionNew : public GridSelection {
  public:
    int count = 0;
    void start() override;
    void Selected(int x);
};

#pragma once

#include "engine/core/behaviour.h"

// A cover that hides itself 2 s of real time after each enabling (also while the game is paused).
class DestroyAdsLoading : public eng::Behaviour {
  public:
    void onEnable() override;

  private:
    eng::Routine hideLater();
};

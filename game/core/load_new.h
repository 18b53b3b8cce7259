#pragma once

#include "engine/core/behaviour.h"

// The loading scene's script: resumes time, clears the pause, paces the interstitial adverts and
// opens GameManager.loading three seconds in, or as soon as an advert still showing then has gone:
// the next scene's story (its timers, its voice) never starts under an advert.
class LoadNew : public eng::Behaviour {
  public:
    void start() override;
    void update() override;
    void ads();
    void nextactive();

  private:
    bool due_ = false;  // the three seconds are over
};

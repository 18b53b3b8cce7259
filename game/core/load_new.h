#pragma once

#include "engine/core/behaviour.h"

// The loading scene's script: resumes time, clears the pause, paces the interstitial adverts and
// opens GameManager.loading three seconds in.
class LoadNew : public eng::Behaviour {
public:
    void start() override;
    void ads();
    void nextactive();
};

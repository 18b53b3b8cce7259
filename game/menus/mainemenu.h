#pragma once

#include "engine/core/behaviour.h"

// The main menu's device set-up and its second play route (straight to "ModeSelection").
class mainemenu : public eng::Behaviour {
  public:
    eng::GameObject* settingpanel = nullptr;
    eng::GameObject* playbtn = nullptr;

    void start() override;
    void OnPlay();
    void Toload();
};

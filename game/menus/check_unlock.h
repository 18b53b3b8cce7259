#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace eng {
class UiButton;
}

// Gives a grid item its locked or unlocked look from the stored key named after the item's object.
class CheckUnlock : public eng::Behaviour {
  public:
    eng::UiButton* select_ = nullptr;
    std::string name;
    bool Adwatched = false;
    void start() override;
};

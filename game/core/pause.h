#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

// A plain pause menu a scene may bind to buttons (the game's own pause is the settings panel).
class Pause : public eng::Behaviour {
  public:
    eng::GameObject* PauseMen = nullptr;
    std::string menuLevelName;  // scene opened by Exit
    eng::UiText* loadingText = nullptr;

    void Pausing();
    void Resume();
    void Retry();
    void Exit();
};

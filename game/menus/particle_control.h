#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class ColliderButton;
}

// The main menu's opening: starts analytics, points the loading scene at the gameplay choice and
// brings the play button in with a siren.
class particleControl : public eng::Behaviour {
  public:
    eng::GameObject* moneyParticles = nullptr;
    eng::ColliderButton* play = nullptr;

    void start() override;
    void playButton();
    void forLevel();
    void forParticles();
};

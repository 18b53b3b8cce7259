#pragma once

#include "engine/core/behaviour.h"

// Shows the robbery of the mission: the bank (and its voice-over `x` after kVoiceAt seconds) or the
// jewellery shop with its glass; with neither mission flag set, nothing.
class forCutScene : public eng::Behaviour {
  public:
    static constexpr float kVoiceAt = 6.0f;

    eng::GameObject* bank = nullptr;
    eng::GameObject* jew = nullptr;
    eng::GameObject* glass = nullptr;
    int x = 7;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void bankRobbery();
};

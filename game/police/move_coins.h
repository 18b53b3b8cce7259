#pragma once

#include "engine/core/behaviour.h"

// A banknote of a raid: it shows where it was made for kWait seconds, then flies straight at `target`
// and is gone kLife seconds later.
class MoveCoins : public eng::Behaviour {
  public:
    static constexpr float kWait = 2.0f;
    static constexpr float kLife = 0.3f;

    float speed = 2.0f;  // units a second
    eng::GameObject* target = nullptr;
    bool startMove = false;

    void start() override;
    void update() override;

  private:
    void beginMove();
    void vanish();
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

namespace eng {
class SpriteRenderer;
}
class GameManager1;

enum class ScoreType { Coin = 0, Fuel = 1 };

// A coin or fuel can on the road. The car's collector (tagged "CoinTrigger") picks it up: it pays once,
// then floats away along `Up` while it fades, and is gone.
class ScoreItem : public eng::Behaviour {
  public:
    int Score = 10;
    GameManager1* man = nullptr;  // the scene's run manager, found at start
    eng::Vec3 Up{0.0f, 1.0f, 0.0f};
    float speed = 3.0f;
    float FadeSpeed = 2.0f;  // alpha lost per second
    ScoreType type = ScoreType::Coin;
    bool canCompute = false;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

  private:
    eng::SpriteRenderer* sprite = nullptr;
    eng::GameObject* trans = nullptr;
    bool Fade = false;
};

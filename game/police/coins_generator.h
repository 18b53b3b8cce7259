#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

// Makes the banknotes of a bank raid: each Add() is a burst of kNotes, one every `waitInGenerate`
// seconds, the first one interval after the call; bursts are independent of each other. `instance` is
// the generator started last, and is cleared when that generator goes.
class CoinsGenerator : public eng::Behaviour {
  public:
    static constexpr int kNotes = 20;
    // Builds one banknote (carrying MoveCoins) under `parent`.
    using Template = std::function<eng::GameObject&(eng::Scene&, eng::GameObject& parent)>;

    eng::Vec3 startingPosition{};
    eng::GameObject* endingPosition = nullptr;
    eng::GameObject* parent = nullptr;
    Template coin;
    float speed = 5.0f;
    float randomDifference = 5.0f;
    float waitInGenerate = 0.125f;
    eng::GameObject* tempCoins = nullptr;
    int totalNumOfCoins = 0;

    static CoinsGenerator* instance;

    ~CoinsGenerator() override;
    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void Add();

  private:
    void spawn();
};

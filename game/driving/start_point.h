#pragma once

#include <vector>

#include "engine/core/behaviour.h"

// Shows the car body chosen in vehicle selection (GameManager.CarChoosed) among `cars`.
class StartPoint : public eng::Behaviour {
  public:
    std::vector<eng::GameObject*> cars;

    void start() override;
};

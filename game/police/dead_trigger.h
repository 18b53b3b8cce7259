#pragma once

#include "engine/core/behaviour.h"

class GameManager1;

// A trigger area on the car's roof: touching the ground (tag "Ground") starts the crash wait of the run
// manager; leaving it again within 3 s saves the run.
class DeadTrigger : public eng::Behaviour {
  public:
    GameManager1* manager = nullptr;  // found at start
    bool enter = false;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Settings of a road item spawner; it has no behaviour of its own.
class ItemSpawner : public eng::Behaviour {
  public:
    std::vector<eng::GameObject*> Items;
    eng::GameObject* parent = nullptr;
    eng::GameObject* mover = nullptr;
    float distance = 1000.0f;
    std::string itemName = "Item";
    float betweenItems = 1.4f;
    float betweenEachItemSet = 14.0f;
    float itemsDurationOnEachSet = 14.0f;
};

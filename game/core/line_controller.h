#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class LineRenderer;
}  // namespace eng

// Draws a line through a list of objects, following them as they move.
class LineController : public eng::Behaviour {
  public:
    eng::LineRenderer* lr = nullptr;
    std::vector<eng::GameObject*> points;   // the objects the line follows now
    std::vector<eng::GameObject*> points2;  // the objects taken when the scene starts
    bool set = false;

    void start() override;
    void update() override;

    // Makes the line follow `point`: one vertex per entry. Does nothing until the scene has started.
    void SetUpLines(const std::vector<eng::GameObject*>& point);
};

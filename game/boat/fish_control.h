#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

// A fish swimming across the sea again and again (scene 12, and under fishMoveSad in scene 11): from
// where it starts to a far x and, at once, from the start again.
class fishControl : public eng::Behaviour {
  public:
    static constexpr float kLeftX = -11.0f;

    bool isFish = true;     // swims to the right (true) or to the left (false)
    float duration = 6.0f;  // seconds a crossing
    eng::Vec3 pos{};        // where it starts, taken when the scene starts
    float rightX = 68.0f;   // where a crossing to the right ends

    void start() override;

  private:
    void cross();
};

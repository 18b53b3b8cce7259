#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"

namespace eng {
class GameObject;
class LineRenderer;
}  // namespace eng

// A rope hanging between two objects, simulated by position steps (Verlet with distance constraints)
// and drawn as a line through its segments.
class RopeBridge : public eng::Behaviour {
  public:
    struct RopeSegment {
        eng::Vec2 posNow;
        eng::Vec2 posOld;
    };

    eng::GameObject* StartPoint = nullptr;
    eng::GameObject* EndPoint = nullptr;
    eng::LineRenderer* lineRenderer = nullptr;  // taken from the object when the scene starts
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.25f;  // rest length of one segment, world units
    int segmentLength = 35;    // number of segments
    float lineWidth = 1.0f;

    void start() override;
    void fixedUpdate() override;
    void update() override;

  private:
    void applyConstraint();
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// A road of the driving scenes: a solid top surface through `points` (left to right, world units),
// drawn as grass-topped tiles with earth below; the span (gapFrom, gapTo) is left open (a bridge's).
struct RoadDef {
    std::vector<eng::Vec2> points{};
    float gapFrom = 0.0f;
    float gapTo = 0.0f;
    // How far the earth reaches below the surface's higher end (a camera that looks down far needs more).
    float depth = 5.0f;
    std::string tag{};  // the ground's tag, for scripts that test what they touch ("Ground")
};

eng::GameObject& buildRoadFrom(eng::Scene& s, const RoadDef& road);
// The surface's height at x (the ends extend flat).
float roadHeightAt(const std::vector<eng::Vec2>& points, float x);

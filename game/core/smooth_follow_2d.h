#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class Scene;
class Transform;
}  // namespace eng

// Holds the main camera (its own object's camera) on the object tagged `targetTag`, found once at the
// end of the scene's first frame. Leaves the camera alone while GameManager.CutScene is set.
class SmoothFollow2D : public eng::Behaviour {
  public:
    eng::Transform* target = nullptr;
    std::string targetTag = "Player";
    eng::Vec2 position{0.3f, 0.5f};  // viewport point the target is held at
    float startDelay = 0.03f;        // kept for the scenes that set it; not read

    void start() override;
    void lateUpdate() override;

    // The follow on the scene's main camera (tagged "MainCamera"), or nullptr.
    static SmoothFollow2D* onMainCamera(const eng::Scene& s);

  private:
    eng::Routine findTarget();
    eng::Vec3 velocity{};
};

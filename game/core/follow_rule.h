#pragma once

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class Camera;
}

// The camera-follow rule the follow scripts share: moves `camera`'s object so that the world point
// `target` sits at viewport point `viewport` (0..1 from the bottom left of the camera's own viewport),
// by a critically damped step with smoothing time 0 (so it lands on the goal every frame).
// `velocity` is the caller's smoothing state.
void followTarget(eng::Camera& camera, eng::Vec3 target, eng::Vec2 viewport, eng::Vec3& velocity, float dt);

// The standard smooth-damp step towards `goal`; smoothTime below 0.0001 counts as 0.0001.
eng::Vec3 smoothDamp(eng::Vec3 current, eng::Vec3 goal, eng::Vec3& velocity, float smoothTime, float dt);

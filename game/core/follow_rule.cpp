/*
 * followTarget turns a viewport point into a world-space goal for the camera, and smoothDamp makes
 * the step there, updating the caller's velocity.
 */
#include "game/core/follow_rule.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

eng::Vec3 smoothDamp(eng::Vec3 current, eng::Vec3 goal, eng::Vec3& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Rational approximation of e^-x: x = 1 gives 1 / 2.715, about 0.368. With dt = 0 it is 1 and
    // the position stays put.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const eng::Vec3 change = current - goal;
    const eng::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    eng::Vec3 out = goal + (change + temp) * exp;
    // Never past the goal.
    const eng::Vec3 toGoal = goal - current;
    const eng::Vec3 past = out - goal;
    if (toGoal.x * past.x + toGoal.y * past.y + toGoal.z * past.z > 0.0f) {
        out = goal;
        // `out` already equals `goal`, so the velocity ends at zero; the test avoids dividing by a
        // zero dt.
        velocity = dt > 0.0f ? (out - goal) * (1.0f / dt) : eng::Vec3{};
    }
    return out;
}

void followTarget(eng::Camera& camera, eng::Vec3 target, eng::Vec2 viewport, eng::Vec3& velocity, float dt) {
    eng::Transform& t = camera.transform();
    // Using the target's own depth puts `at` level with it, so the shift does not change the
    // camera's distance.
    const float depth = camera.worldToViewportPoint(target).z;
    const eng::Vec3 at = camera.viewportToWorldPoint({viewport.x, viewport.y, depth});
    const eng::Vec3 c = t.position();
    const eng::Vec3 goal = c + (target - at);
    t.setPosition(smoothDamp(c, goal, velocity, 0.0f, dt));
}

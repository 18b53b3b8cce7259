/*
 * Runs a routine that overwrites the object's local x and y with a random offset once a frame,
 * keeping the z it had at the start.
 */
#include "game/boat/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

void cameraShake::Shake(float duration, float strength) {
    startRoutine(shaking(duration, strength));
}

eng::Routine cameraShake::shaking(float duration, float strength) {
    const float z = transform().localPosition().z;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const auto a = static_cast<float>(eng::Random::range(-1, 1));
        const auto b = static_cast<float>(eng::Random::range(-1, 1));
        transform().setLocalPosition({strength * a, strength * b, z});
        // Added after the move, so a positive duration gives at least one offset and zero gives
        // none.
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
}

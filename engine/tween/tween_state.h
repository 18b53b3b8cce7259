#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/vec3.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace eng {

class GameObject;
class Tintable;

// What a tween changes. Axis-restricted kinds share the position and scale kinds (see TweenState::axis).
enum class TweenKind : std::uint8_t {
    Position,       // world position
    LocalPosition,  // local position
    Scale,          // local scale
    Rotation,       // world rotation about z, the short way
    LocalRotation,  // local rotation about z, the short way
    RotationBy,     // local rotation about z by a signed amount (full turns allowed)
    Jump,           // world position on arcs
    LocalJump,      // local position on arcs
    Color,          // all four channels of a Tintable
    Alpha,          // the alpha of a Tintable only
    Value,          // a float through a setter
};

// One tween of the pool, owned by TweenSystem. Internal to the tween module: scripts hold a Tween handle.
struct TweenState {
    // Held: a step of a sequence that has not started yet; it does not advance.
    enum class Status : std::uint8_t { Free, Running, Paused, Finished, Held, Dead };
    static constexpr int kAllAxes = -1;
    static constexpr std::uint32_t kNoSequence = 0xFFFFFFFFu;

    std::uint32_t generation = 0;
    Status status = Status::Free;
    TweenKind kind = TweenKind::Position;
    // Position and scale kinds: -1 for all axes, else 0, 1 or 2 (x, y, z).
    int axis = kAllAxes;
    Ease ease = kDefaultEase;
    int flashes = 1;
    LoopType loopType = LoopType::Restart;
    // Total runs; -1 endless.
    int loops = 1;
    int loopIndex = 0;
    bool realTime = false;
    bool relative = false;
    // Finished tweens stay in the pool (a preset may restart them) until killed.
    bool autoKill = true;
    // The start value has been read (the delay is over).
    bool started = false;

    float duration = 0.0f;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    // Time into the current run.
    float time = 0.0f;

    // The object whose property changes (nullptr for a free value tween) and an optional second object
    // whose destruction also ends the tween. Both cleared when the tween dies.
    GameObject* target = nullptr;
    GameObject* link = nullptr;
    Tintable* tint = nullptr;

    // Start and end: x, y, z of positions and scales; x of rotations, alpha and values; all four of colours.
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    float jumpPower = 0.0f;
    int numJumps = 1;

    // The first tween pass that may advance it: a step released from a completion waits for the next.
    std::uint64_t firstPass = 0;
    // The sequence this tween is a step of, if any.
    std::uint32_t sequence = kNoSequence;
    std::uint32_t sequenceGeneration = 0;

    std::function<void()> onComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
};

}  // namespace eng

#pragma once

#include <functional>

#include "engine/tween/sequence.h"

namespace eng {
class GameObject;
}

// The take-off at the station, the same in the helicopter missions and the stadium rescue: the
// helicopter settles on the pad with its rotors slow, the pilot walks up and jumps in, the rotors speed
// up, it lifts, tilts and flies off to the right. `start` plays those steps (1 to 5 of a take-off) and
// hands back the sequence, for the caller's own steps after them.
struct HeliBoarding {
    static constexpr float kOnThePadY = -1.61f;  // local to the take-off set
    static constexpr float kLiftedY = 1.18f;

    eng::GameObject* heli = nullptr;        // the body, with an animator; it tilts
    eng::GameObject* helicopter = nullptr;  // what moves
    eng::GameObject* wing1 = nullptr;       // rotor animators
    eng::GameObject* wing2 = nullptr;
    eng::GameObject* Dino1 = nullptr;  // the pilot, who boards

    // A rotor's animator plays at `speed` times its pace.
    static void rotorSpeed(eng::GameObject& wing, float speed);

    // On `owner`'s sequence; the helicopter flies off to x `awayToX`; `atJump` runs as the pilot jumps.
    // The steps hold copies of the pointers, so the struct itself may be a temporary.
    eng::Sequence start(eng::GameObject& owner, float awayToX, std::function<void()> atJump) const;
};

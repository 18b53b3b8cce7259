#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class GameObject;

// One sequence of the pool, owned by TweenSystem. Internal to the tween module: scripts hold a Sequence.
struct SequenceState {
    enum class Status : std::uint8_t { Free, Waiting, Playing, Dead };

    // A step holds tweens (by slot and generation) that run side by side, or one call.
    struct Item {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        std::function<void()> call;
    };
    struct Step {
        std::vector<Item> items;
    };

    std::uint32_t generation = 0;
    Status status = Status::Free;
    GameObject* owner = nullptr;
    bool realTime = false;
    // Total rounds; -1 endless.
    int loops = 1;
    int round = 0;
    int current = -1;
    // Tweens of the current step that have not ended yet.
    int pending = 0;
    std::vector<Step> steps;
};

}  // namespace eng

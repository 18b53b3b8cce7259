#pragma once

#include <cstdint>

namespace eng {

// The game's one source of randomness: uniform, seeded, the same sequence for the same seed on every
// machine (no std distributions, whose output is implementation-defined).
class Random {
public:
    static void seed(std::uint64_t s);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    static float value() { return range(0.0f, 1.0f); }

private:
    static std::uint64_t next();
    static std::uint64_t state_;
};

}  // namespace eng

#pragma once

#include <cstddef>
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
    // An index into a list of `count` things, the same draw as range(0, count); 0 for an empty list.
    static std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(range(0, static_cast<int>(count)));
    }

  private:
    static std::uint64_t next();
    static std::uint64_t state_;
};

}  // namespace eng

#include "engine/core/random.h"

namespace eng {

std::uint64_t Random::state_ = 0x9E3779B97F4A7C15ull;

void Random::seed(std::uint64_t s) {
    state_ = s ^ 0x9E3779B97F4A7C15ull;
}

// splitmix64: small, fast, good enough for games, identical everywhere.
std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps it uniform for spans that do not divide 2^64.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    // 24 bits give every float step of [0, 1] with both ends reachable.
    float t = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace eng

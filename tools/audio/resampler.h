#pragma once

#include <vector>

// Band-limited sample-rate conversion: a Kaiser-windowed sinc low-pass at 0.45 of the lower rate (about
// 80 dB down by the lower rate's Nyquist frequency) evaluated at each output instant, so going down drops
// what the new rate cannot hold instead of folding it back as aliases.
class Resampler {
  public:
    // The clip is taken as silent beyond its ends. Keeps its length in seconds (rounded up a sample).
    static std::vector<float> convert(const std::vector<float>& in, int fromRate, int toRate);
};

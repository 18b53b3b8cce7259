#pragma once

#include "tools/audio/recipe.h"

// A second-order filter (the usual audio-cookbook designs), retunable while running for sweeps.
class Biquad {
  public:
    void set(FilterType type, double hz, double q, double sampleRate);
    float process(float x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return float(y);
    }

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

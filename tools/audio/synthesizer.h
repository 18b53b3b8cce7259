#pragma once

#include <vector>

#include "tools/audio/recipe.h"

// Renders a recipe to mono samples at its sampleRate. Deterministic: the same recipe gives the same
// samples on every run and machine (noise comes from a seeded generator per event).
class Synthesizer {
  public:
    // The raw mix, before the level is set; loop recipes come back already wrapped.
    static std::vector<float> render(const Recipe& recipe);

    // render() followed by Loudness::normalise with the recipe's level and peak.
    static std::vector<float> renderNormalised(const Recipe& recipe);
};

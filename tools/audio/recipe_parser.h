#pragma once

#include <stdexcept>
#include <string>

#include "tools/audio/recipe.h"

// Thrown with "<name>:<line>: <what is wrong>".
class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the recipe language described in tools/README.md.
class RecipeParser {
  public:
    // `name` is used in messages only. `defaultRate` is the sample rate of a recipe without a `samplerate`
    // line. Every tone must lie below half the rate it is rendered at.
    static Recipe parse(const std::string& text, const std::string& name, int defaultRate);
    static Recipe parseFile(const std::string& path, int defaultRate);

    // "A4" -> 440, "C#5", "Eb3"; plain numbers are Hz. Returns false for anything else.
    static bool pitchToHz(const std::string& token, double* hz);
};

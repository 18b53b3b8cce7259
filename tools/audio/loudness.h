#pragma once

#include <vector>

#include "tools/audio/recipe.h"

// The common loudness rules every effect, voice and music clip is brought to. Times are in seconds, so
// `rate` is the clip's sample rate.
class Loudness {
  public:
    static constexpr double kTargetDb = -18.0;  // RMS, dBFS
    static constexpr double kPeakDb = -1.0;     // ceiling, dBFS
    static constexpr double kWindowSeconds = 0.05;

    static double peak(const std::vector<float>& s);
    static double rmsDb(const std::vector<float>& s);
    // RMS of the loudest kWindowSeconds window (the whole clip when it is shorter).
    static double windowDb(const std::vector<float>& s, int rate);
    static double measureDb(const std::vector<float>& s, LevelRule rule, int rate) {
        return rule == LevelRule::Whole ? rmsDb(s) : windowDb(s, rate);
    }

    // Brings the clip to targetDb under `rule`, keeping every sample at or below peakDb with a look-ahead
    // limiter. A silent clip is left silent.
    static void normalise(std::vector<float>& s, double targetDb, LevelRule rule, double peakDb, int rate);

    // Drops leading and trailing silence (below -50 dBFS), keeping `marginSeconds` of it at each end.
    static void trimSilence(std::vector<float>& s, double marginSeconds, int rate);

    // Shortens every pause inside the clip to at most `maxSeconds`: a pause is a run of 10 ms blocks whose
    // RMS lies more than 45 dB below the loudest 50 ms window. Its middle is cut, so the sound on either
    // side keeps its own fade into the pause; the cut itself falls in near-silence.
    static void shortenPauses(std::vector<float>& s, double maxSeconds, int rate);

    // Fades the first and last `seconds` in and out, so a clip never starts or stops on a loud sample.
    static void fadeEdges(std::vector<float>& s, double seconds, int rate);

  private:
    static void limit(std::vector<float>& s, double ceiling, int rate);
};

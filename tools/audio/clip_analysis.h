#pragma once

#include <string>
#include <vector>

// Figures for judging a clip without hearing it: level, peak, pitch and how smoothly it loops.
class ClipAnalysis {
  public:
    double seconds = 0;
    double peak = 0;          // linear, full scale 1
    double rmsDb = 0;         // whole clip
    double windowDb = 0;      // loudest 50 ms
    double dominantHz = 0;    // strongest spectral peak of the loudest stretch
    double centroidHz = 0;    // spectral centre of mass of that stretch
    double above7kDb = -180;  // share of that stretch's energy above 7 kHz, dB: what a 16000 Hz clip loses
    double seamStep = 0;      // |first - last|
    double typicalStep = 0;   // 99th percentile of |x[i+1] - x[i]|

    static ClipAnalysis of(const std::vector<float>& samples, int rate);
    std::string describe() const;
};

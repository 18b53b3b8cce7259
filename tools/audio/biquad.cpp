/*
 * Turns a filter type, frequency and Q into the five coefficients that process() applies to each
 * sample. The delay state is left alone, so a sweep can retune between samples without restarting
 * the filter.
 */
#include "tools/audio/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void Biquad::set(FilterType type, double hz, double q, double sampleRate) {
    // Staying under half the sample rate keeps sin(w), and so alpha, positive for a positive q,
    // which keeps the filter stable. At 16000 Hz the top is 7840 Hz.
    hz = std::clamp(hz, 10.0, sampleRate * 0.49);
    double w = 2 * std::numbers::pi * hz / sampleRate;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterType::Lowpass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            break;
        case FilterType::Highpass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            break;
        case FilterType::Bandpass:  // peak gain 1 at the centre
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares process() a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

/*
 * Measures a clip in two stages. Level, peak and sample-to-sample steps come from the whole clip,
 * while the pitch and brightness figures come from one windowed spectrum of its loudest stretch.
 * describe() prints the results on one line.
 */
#include "tools/audio/clip_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

#include "tools/audio/loudness.h"

namespace {

// In-place radix-2 transform; the length must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Reorders the samples by bit-reversed index, counting j upwards from its top bit. With n = 8,
    // i = 1 gives j = 4, so a[1] and a[4] change places; the i < j test stops a pair from being
    // swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of len / 2 into ones of len, doubling until the whole array
    // is covered.
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * std::numbers::pi / double(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

}  // namespace

ClipAnalysis ClipAnalysis::of(const std::vector<float>& s, int sampleRate) {
    ClipAnalysis r;
    const double rate = sampleRate;
    r.seconds = double(s.size()) / rate;
    r.peak = Loudness::peak(s);
    r.rmsDb = Loudness::rmsDb(s);
    r.windowDb = Loudness::windowDb(s, sampleRate);
    // There is no step between samples to measure here, and size() - 1 would wrap on an empty
    // clip. The spectral figures keep their defaults.
    if (s.size() < 2) return r;
    r.seamStep = std::abs(double(s.front()) - double(s.back()));
    std::vector<double> steps(s.size() - 1);
    for (size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(double(s[i + 1]) - double(s[i]));
    // For 1000 steps k is 990, and it stays below the size even for a single step. nth_element
    // puts the right value at k without a full sort.
    size_t k = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(k), steps.end());
    r.typicalStep = steps[k];

    const size_t n = 8192;
    size_t start = 0;
    if (s.size() > n) {  // the loudest stretch of n samples, stepping by n / 8
        double best = -1;
        for (size_t at = 0; at + n <= s.size(); at += n / 8) {
            double e = 0;
            for (size_t i = at; i < at + n; ++i) e += double(s[i]) * s[i];
            if (e > best) {
                best = e;
                start = at;
            }
        }
    }
    // Starts as all zeros, so a clip shorter than n is padded with silence.
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        // A Hann window, falling to zero at both ends of the n samples, so that the cut edges do
        // not smear energy across the spectrum.
        double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        a[i] = s[start + i] * w;
    }
    fft(a);
    // Bins below 40 Hz count in none of the sums. At 16000 Hz a bin is about 1.95 Hz wide, so lo
    // is 20 and high is 3584 of 4096.
    size_t lo = size_t(40.0 * double(n) / rate);
    size_t bestBin = lo;
    size_t high = size_t(7000.0 * double(n) / rate);
    double bestMag = 0, sumMag = 0, sumWeighted = 0, energy = 0, highEnergy = 0;
    for (size_t b = lo; b < n / 2; ++b) {
        double m = std::abs(a[b]);
        energy += m * m;
        if (b >= high) highEnergy += m * m;
        sumMag += m;
        sumWeighted += m * double(b);
        if (m > bestMag) {
            bestMag = m;
            bestBin = b;
        }
    }
    double shift = 0;
    // Fits a parabola through the peak and its neighbours to place it between bins. Magnitudes 2,
    // 4, 3 give d = -3 and a shift of about 0.17 towards the louder side. A peak at either end of
    // the range lacks a usable neighbour and stays on its bin.
    if (bestBin > lo && bestBin + 1 < n / 2) {
        double l = std::abs(a[bestBin - 1]), c = bestMag, rr = std::abs(a[bestBin + 1]);
        double d = l - 2 * c + rr;
        if (d != 0) shift = 0.5 * (l - rr) / d;
    }
    r.dominantHz = (double(bestBin) + shift) * rate / double(n);
    r.centroidHz = sumMag > 0 ? sumWeighted / sumMag * rate / double(n) : 0;
    // With nothing above 7 kHz the default of -180 stands, which avoids the logarithm of zero.
    if (highEnergy > 0 && energy > 0) r.above7kDb = 10 * std::log10(highEnergy / energy);
    return r;
}

std::string ClipAnalysis::describe() const {
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "len %.2fs peak %.3f rms %.1fdB win50 %.1fdB dom %.0fHz centroid %.0fHz >7k %.0fdB seam %.4f "
        "(p99 step %.4f)",
        seconds, peak, rmsDb, windowDb, dominantHz, centroidHz, above7kDb, seamStep, typicalStep);
    return buf;
}

/*
 * Measures the level of a clip held as float samples and edits such clips in place: gain with a
 * peak ceiling, trimming, shorter pauses and faded ends. Durations become sample counts through
 * the rate. Silence reads as -180 dB, and the functions that derive a gain or threshold from the
 * level leave a clip below -150 dB alone. normalise() relies on limit() to hold the ceiling, and
 * shortenPauses() takes its threshold from windowDb().
 */
#include "tools/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// The floor meets the curve, since 1e-9 is exactly -180 dB, and it keeps log10 away from zero.
double toDb(double x) {
    return x > 1e-9 ? 20 * std::log10(x) : -180.0;
}

}  // namespace

double Loudness::peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, double(std::abs(v)));
    return p;
}

double Loudness::rmsDb(const std::vector<float>& s) {
    // An empty clip would otherwise divide by zero below.
    if (s.empty()) return -180.0;
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return toDb(std::sqrt(sum / double(s.size())));
}

double Loudness::windowDb(const std::vector<float>& s, int rate) {
    size_t w = size_t(kWindowSeconds * rate);
    if (s.size() <= w) return rmsDb(s);
    double sum = 0, best = 0;
    // A running sum of squares adds the newest sample and drops the one w places back, so the cost
    // does not grow with the window. Sums count only once the window is full.
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= w) sum -= double(s[i - w]) * s[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return toDb(std::sqrt(std::max(best, 0.0) / double(w)));
}

void Loudness::limit(std::vector<float>& s, double ceiling, int rate) {
    const size_t n = s.size();
    const size_t look = size_t(0.005 * rate);
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        double a = std::abs(s[i]);
        // With a ceiling of 0.5, a sample of 0.8 needs a gain of 0.625.
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // m[i] = min of need over [i - look, i + look]; the mean of m over [i - look, i] then never exceeds
    // need[i], so the smoothed gain still holds every sample under the ceiling.
    std::vector<double> m(n);
    // Holds indices whose needs rise from front to back, so the front is the window's minimum. It
    // is never empty when read, because the newest index reaches at least i.
    std::deque<size_t> q;
    size_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        while (next < n && next <= i + look) {
            while (!q.empty() && need[q.back()] >= need[next]) q.pop_back();
            q.push_back(next++);
        }
        while (q.front() + look < i) q.pop_front();
        m[i] = need[q.front()];
    }
    double sum = 0;
    double gain = 1.0;
    const double release = 1.0 - std::exp(-1.0 / (0.06 * rate));
    for (size_t i = 0; i < n; ++i) {
        sum += m[i];
        size_t count = std::min(i + 1, look + 1);
        if (i > look) sum -= m[i - look - 1];
        double smooth = sum / double(count);
        // The gain drops with the smoothed value at once but climbs back towards 1 with a 60 ms
        // time constant. Taking the minimum keeps the slow climb from exceeding what the ceiling
        // allows.
        gain = std::min(smooth, gain + (1.0 - gain) * release);
        s[i] = float(s[i] * gain);
    }
}

void Loudness::normalise(std::vector<float>& s, double targetDb, LevelRule rule, double peakDb, int rate) {
    // Quantising to 16 bits rounds a sample up by at most half a step; keep that below the ceiling too.
    double ceiling = std::pow(10.0, peakDb / 20.0) - 1.0 / 32768.0;
    // Limiting lowers the level just set, so it is measured and corrected again, four times at
    // most. A level of -20 dB with a target of -14 dB gives a gain of about 1.995.
    for (int pass = 0; pass < 4; ++pass) {
        double level = measureDb(s, rule, rate);
        if (level < -150) return;
        double gain = std::pow(10.0, (targetDb - level) / 20.0);
        if (std::abs(gain - 1.0) < 1e-4 && peak(s) <= ceiling) break;
        for (float& v : s) v = float(v * gain);
        if (peak(s) > ceiling) limit(s, ceiling, rate);
    }
    // The last pass may have raised the level again: the ceiling always wins.
    if (peak(s) > ceiling) limit(s, ceiling, rate);
}

void Loudness::trimSilence(std::vector<float>& s, double marginSeconds, int rate) {
    const float threshold = float(std::pow(10.0, -50.0 / 20.0));
    size_t first = 0, last = s.size();
    while (first < s.size() && std::abs(s[first]) < threshold) ++first;
    while (last > first && std::abs(s[last - 1]) < threshold) --last;
    // A clip with nothing above the threshold is left whole, not emptied.
    if (first >= last) return;
    size_t margin = size_t(marginSeconds * rate);
    // The comparison avoids unsigned wrap-around: with a margin of 10, a first loud sample at 25
    // gives 15 and one at 4 gives 0.
    first = first > margin ? first - margin : 0;
    last = std::min(s.size(), last + margin);
    s = std::vector<float>(s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last));
}

void Loudness::shortenPauses(std::vector<float>& s, double maxSeconds, int rate) {
    const size_t block = std::max<size_t>(1, size_t(0.01 * rate));
    const double loudest = windowDb(s, rate);
    if (loudest < -150) return;
    const double quietBelow = std::pow(10.0, (loudest - 45.0) / 20.0);
    // Samples after the last whole block are not classified; the final insert copies them.
    const size_t blocks = s.size() / block;
    std::vector<bool> quiet(blocks);
    for (size_t b = 0; b < blocks; ++b) {
        double sum = 0;
        for (size_t i = b * block; i < (b + 1) * block; ++i) sum += double(s[i]) * s[i];
        quiet[b] = std::sqrt(sum / double(block)) < quietBelow;
    }
    const size_t keep = size_t(maxSeconds * rate);
    std::vector<float> out;
    out.reserve(s.size());
    size_t copied = 0;  // samples of s already in out
    for (size_t b = 0; b < blocks;) {
        if (!quiet[b]) {
            ++b;
            continue;
        }
        size_t end = b;
        while (end < blocks && quiet[end]) ++end;
        // Only pauses with sound on both sides: the clip's ends are trimSilence's business.
        const size_t from = b * block, to = end * block;
        if (b > 0 && end < blocks && to - from > keep) {
            // Keeps half of the allowance at either end of the pause. A pause from 2000 to 3000
            // with keep 300 loses 2150 to 2850; an odd keep leaves its extra sample at the end.
            const size_t cutFrom = from + keep / 2, cutTo = to - (keep - keep / 2);
            out.insert(out.end(), s.begin() + std::ptrdiff_t(copied), s.begin() + std::ptrdiff_t(cutFrom));
            copied = cutTo;
        }
        b = end;
    }
    out.insert(out.end(), s.begin() + std::ptrdiff_t(copied), s.end());
    s = std::move(out);
}

void Loudness::fadeEdges(std::vector<float>& s, double seconds, int rate) {
    // Capping at half the clip stops the two ramps from overlapping. The ramp starts at 0, so the
    // outermost samples become silent; n of 0 skips the loop and its division.
    size_t n = std::min(s.size() / 2, size_t(seconds * rate));
    for (size_t i = 0; i < n; ++i) {
        float k = float(double(i) / double(n));
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

#include "tools/audio/resampler.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace {

constexpr double kCutoff = 0.45;    // of the lower rate
constexpr int kZeroCrossings = 48;  // of the sinc on each side, counted at the cutoff
constexpr double kBeta = 8.0;       // Kaiser shape: about 80 dB of stop-band rejection

double besselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
        if (term < sum * 1e-12) break;
    }
    return sum;
}

}  // namespace

std::vector<float> Resampler::convert(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate == toRate || in.empty()) return in;
    const int64_t g = std::gcd(fromRate, toRate);
    const int64_t up = toRate / g, down = fromRate / g;  // output j sits at input (j * down) / up
    const int64_t n = int64_t(in.size());
    const int64_t outCount = (n * up + down - 1) / down;
    // The cutoff in cycles per input sample, and the kernel's half width in input samples.
    const double fc = kCutoff * std::min(fromRate, toRate) / double(fromRate);
    const double half = kZeroCrossings / (2 * fc);
    const double i0Beta = besselI0(kBeta);
    // One kernel per output phase: there are `up` distinct fractional offsets, each reused along the clip.
    const int64_t taps = int64_t(std::ceil(half)) * 2 + 1;
    std::vector<double> table;
    const bool tabled = up <= 4096;
    auto kernel = [&](double u) {  // u: input samples from the output instant
        if (std::abs(u) >= half) return 0.0;
        double r = u / half;
        double w = besselI0(kBeta * std::sqrt(1 - r * r)) / i0Beta;
        double x = 2 * fc * u;
        double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        return 2 * fc * sinc * w;
    };
    if (tabled) {
        table.resize(size_t(up * taps));
        for (int64_t p = 0; p < up; ++p) {
            double frac = double(p) / double(up);
            for (int64_t t = 0; t < taps; ++t) {
                int64_t k = t - taps / 2;  // input index relative to floor(position)
                table[size_t(p * taps + t)] = kernel(double(k) - frac);
            }
        }
    }
    std::vector<float> out(static_cast<size_t>(outCount));
    for (int64_t j = 0; j < outCount; ++j) {
        int64_t num = j * down;
        int64_t base = num / up, phase = num % up;
        double frac = double(phase) / double(up);
        double acc = 0;
        for (int64_t t = 0; t < taps; ++t) {
            int64_t k = base + t - taps / 2;
            if (k < 0 || k >= n) continue;
            double x = in[size_t(k)];
            double h = tabled ? table[size_t(phase * taps + t)] : kernel(double(t - taps / 2) - frac);
            acc += h * x;
        }
        out[size_t(j)] = float(acc);
    }
    return out;
}

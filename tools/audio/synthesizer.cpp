/*
 * Builds each event alone and then adds it into one mono buffer at its start time. An event begins
 * as a raw tone, noise, crackle or drum, runs through its filters in list order, and last gets its
 * gain, envelope and tremolo. Generators, filters and phases are created afresh for each event, so
 * events share nothing until they are summed. The wrap of a loop, or the fade of a cut sound,
 * works on the finished sum. Noise depends on the order of random draws, so adding or removing a
 * draw changes the samples that follow it in that event.
 */
#include "tools/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/audio/biquad.h"
#include "tools/audio/loudness.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

class Random {
  public:
    Random(uint32_t seed, uint32_t stream)
        : state_((uint64_t(seed) << 32) ^ (uint64_t(stream) * 0x9E3779B97F4A7C15ull)) {}
    // splitmix64: uniform in [0, 1)
    double uniform() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The shift keeps the top 53 bits, which a double holds exactly, and the factor is 2^-53.
        // The largest result is therefore just under 1 and never rounds up to it.
        return double(z >> 11) * (1.0 / 9007199254740992.0);
    }
    double bipolar() { return uniform() * 2 - 1; }

  private:
    uint64_t state_;
};

// Smooths a waveform's jump at phase 0 over one sample on either side, which cuts aliasing. With
// dt as the phase step per sample, it rises from 0 to 1 just before the wrap, then from -1 back to
// 0 after it. For dt 0.01 and t 0.005 the result is -0.25.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double oscillator(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - polyBlep(phase, dt);
        case Wave::Square: {
            // Centred on zero whatever the duty, so narrow pulses add no DC offset.
            double v = (phase < duty ? 1 : -1) - (2 * duty - 1);
            v += polyBlep(phase, dt);
            // The falling edge sits at phase == duty, so the phase is shifted to put that edge at
            // 0. Adding 1 first keeps the fmod argument from going negative.
            v -= polyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
            return v;
        }
    }
    return 0;
}

// Gain at time t of an event. Attack and release shrink together when they don't fit: 0.1 s and
// 0.3 s in a 0.2 s event become 0.05 s and 0.15 s. A zero attack or decay fails its comparison in
// held, so it is never divided by.
double envelope(const Envelope& env, double t, double duration) {
    double a = env.attack, r = env.release;
    if (a + r > duration) {
        double k = duration / (a + r);
        a *= k;
        r *= k;
    }
    auto held = [&](double u) {
        if (u < a) return u / a;
        if (u < a + env.decay) {
            double x = 1 - (u - a) / env.decay;
            // The square makes the decay quick at first and flat near the end: with sustain 0.4,
            // the halfway gain is 0.4 + 0.6 * 0.25 = 0.55.
            return env.sustain + (1 - env.sustain) * x * x;
        }
        return env.sustain;
    };
    double releaseStart = duration - r;
    if (t < releaseStart || r <= 0) return held(t);
    double x = 1 - (t - releaseStart) / r;
    // Release starts from whatever level the held part had reached, so a note released in
    // mid-decay does not jump.
    return held(releaseStart) * x * x;
}

// A drum's own envelope: a 1 ms rise, its body, and a 10 ms fade into the end of its slot.
double edge(double t, double duration) {
    double rise = std::min(1.0, t / 0.001);
    double fall = std::clamp((duration - t) / 0.01, 0.0, 1.0);
    return rise * fall;
}

std::vector<float> renderTone(const Event& e, size_t n, double rate) {
    std::vector<float> out(n);
    std::vector<double> offsets = {0};
    std::vector<double> weights = {1};
    // Detuning adds one voice above and one below the centre. The weights still sum to 1, so the
    // tone gets no louder at its peak.
    if (e.detuneCents != 0) {
        offsets = {0, e.detuneCents, -e.detuneCents};
        weights = {0.5, 0.25, 0.25};
    }
    auto baseFreq = [&](size_t i) {
        double t = double(i) / rate;
        double f = e.freq;
        if (e.freqTo > 0) {
            double u = std::min(1.0, t / e.duration);
            // The default glide moves by equal ratios, the linear one by equal steps in Hz.
            // Halfway from 200 to 800 Hz they give 400 and 500.
            f = e.linearSweep ? e.freq + (e.freqTo - e.freq) * u : e.freq * std::pow(e.freqTo / e.freq, u);
        }
        if (e.vibratoRate > 0)
            f *= std::pow(2.0, e.vibratoDepth * std::sin(kTwoPi * e.vibratoRate * t) / 12.0);
        return f;
    };
    // A seamless tone ends its last cycle exactly where the event ends, so a loop wraps without a jump.
    std::vector<double> scale(offsets.size(), 1.0);
    if (e.seamless && n > 0) {
        double cycles = 0;
        for (size_t i = 0; i < n; ++i) cycles += baseFreq(i) / rate;
        // Each voice is stretched to its own whole number of cycles, at least one: 2.4 cycles
        // becomes 2 with a scale of 0.833, and 0.3 becomes 1. In a short loop a small detune can
        // round away, as 100 cycles raised by 5 cents is 100.29 and rounds back to 100.
        for (size_t k = 0; k < offsets.size(); ++k) {
            double c = cycles * std::pow(2.0, offsets[k] / 1200.0);
            scale[k] = std::max(1.0, std::round(c)) / c;
        }
    }
    // Seamless tones start a quarter cycle in, so the wrap falls on a smooth stretch of every waveform
    // rather than on the saw's or square's edge.
    std::vector<double> phases(offsets.size(), e.seamless ? 0.25 : 0.0);
    for (size_t i = 0; i < n; ++i) {
        double f = baseFreq(i);
        double v = 0;
        for (size_t k = 0; k < offsets.size(); ++k) {
            double fk = f * std::pow(2.0, offsets[k] / 1200.0) * scale[k];
            // Staying under half a cycle per sample keeps the tone below the Nyquist limit and
            // stops the two polyBlep ranges from overlapping.
            double dt = std::min(fk / rate, 0.49);
            v += weights[k] * oscillator(e.wave, phases[k], dt, e.duty);
            phases[k] += dt;
            // The waveforms and polyBlep expect a phase in [0, 1).
            phases[k] -= std::floor(phases[k]);
        }
        out[i] = float(v);
    }
    return out;
}

std::vector<float> renderNoise(const Event& e, size_t n, Random& rng) {
    std::vector<float> out(n);
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, brown = 0;
    for (size_t i = 0; i < n; ++i) {
        double w = rng.bipolar();
        double v = w;
        if (e.source == Source::PinkNoise) {  // Paul Kellet's refined pink filter
            b0 = 0.99886 * b0 + w * 0.0555179;
            b1 = 0.99332 * b1 + w * 0.0750759;
            b2 = 0.96900 * b2 + w * 0.1538520;
            b3 = 0.86650 * b3 + w * 0.3104856;
            b4 = 0.55000 * b4 + w * 0.5329522;
            b5 = -0.7616 * b5 - w * 0.0168980;
            v = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11;
            // Set after the sum, so b6 contributes the previous sample's white noise.
            b6 = w * 0.115926;
        } else if (e.source == Source::BrownNoise) {
            // Dividing by 1.02 makes the running sum leak towards zero. Without it the value would
            // wander without limit; with it, brown stays within -1 to 1.
            brown = (brown + 0.02 * w) / 1.02;
            v = brown * 3.5;
        }
        out[i] = float(v);
    }
    return out;
}

std::vector<float> renderCrackle(const Event& e, size_t n, Random& rng, double rate) {
    std::vector<float> out(n);
    double chance = e.density / rate;
    for (size_t i = 0; i < n; ++i) {
        if (rng.uniform() >= chance) continue;
        double amp = rng.uniform();
        // Squaring favours quiet pops between a floor of 0.15 and a ceiling of 1: a draw of 0.5
        // gives 0.3625.
        amp = 0.15 + 0.85 * amp * amp;
        double tau = (0.0005 + 0.0025 * rng.uniform()) * rate;
        // After five time constants the decay is below 1% of its start, so the pop can stop there.
        // Pops may overlap, which is why they are added to the buffer.
        size_t len = size_t(tau * 5);
        for (size_t k = 0; k < len && i + k < n; ++k) {
            out[i + k] += float(amp * rng.bipolar() * std::exp(-double(k) / tau));
        }
    }
    return out;
}

std::vector<float> renderDrum(const Event& e, size_t n, Random& rng, double rate) {
    std::vector<float> out(n);
    Biquad hp, hp2, bp;
    // For drums freq is a multiplier on built-in pitches, not a value in Hz: at 1 the kick falls
    // from 160 towards 50 Hz. Hats do not use it.
    double p = e.freq;
    switch (e.source) {
        case Source::Snare:
            hp.set(FilterType::Highpass, 1500, 0.7, rate);
            break;
        case Source::Hat:
        case Source::OpenHat:
            // Kept below the top of a narrower band, so a 16000 Hz clip's hats still have a sizzle to pass.
            hp.set(FilterType::Highpass, std::min(7000.0, 0.4 * rate), 0.7, rate);
            hp2.set(FilterType::Highpass, std::min(7000.0, 0.4 * rate), 0.7, rate);
            break;
        case Source::Clap:
            bp.set(FilterType::Bandpass, 1300 * p, 1.2, rate);
            break;
        default:
            break;
    }
    double phase = 0, phase2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double v = 0;
        switch (e.source) {
            case Source::Kick: {
                double f = p * (50 + 110 * std::exp(-t / 0.03));
                // The pitch changes over time, so phase is accumulated step by step; sin(2 pi f t)
                // with a moving f would give the wrong pitch.
                phase += f / rate;
                v = std::sin(kTwoPi * phase) * std::exp(-t / 0.15) +
                    0.3 * rng.bipolar() * std::exp(-t / 0.003);
                break;
            }
            case Source::Snare: {
                phase += 185 * p / rate;
                phase2 += 330 * p / rate;
                double body = 0.6 * std::sin(kTwoPi * phase) * std::exp(-t / 0.05) +
                              0.3 * std::sin(kTwoPi * phase2) * std::exp(-t / 0.03);
                v = body + 0.8 * hp.process(float(rng.bipolar())) * std::exp(-t / 0.07);
                break;
            }
            case Source::Hat:
            case Source::OpenHat: {
                double tau = e.source == Source::Hat ? 0.012 : 0.08;
                v = 1.2 * hp2.process(hp.process(float(rng.bipolar()))) * std::exp(-t / tau);
                break;
            }
            case Source::Clap: {
                double env = 0;
                // Three short bursts 11 ms apart overlap into the attack of the clap, and a longer
                // tail joins at 33 ms.
                for (double at : {0.0, 0.011, 0.022}) {
                    if (t >= at) env += std::exp(-(t - at) / 0.004);
                }
                if (t >= 0.033) env += 0.8 * std::exp(-(t - 0.033) / 0.06);
                v = 2.0 * bp.process(float(rng.bipolar())) * env;
                break;
            }
            default:
                break;
        }
        out[i] = float(v * edge(t, e.duration));
    }
    return out;
}

bool isDrum(Source s) {
    return s == Source::Kick || s == Source::Snare || s == Source::Hat || s == Source::OpenHat ||
           s == Source::Clap;
}

std::vector<float> renderEvent(const Event& e, uint32_t seed, double rate) {
    size_t n = size_t(std::lround(e.duration * rate));
    // The generator depends on the recipe seed and the event's stream alone, so editing another
    // event leaves this one's noise unchanged.
    Random rng(seed, e.stream);
    std::vector<float> v;
    switch (e.source) {
        case Source::Tone:
            v = renderTone(e, n, rate);
            break;
        case Source::WhiteNoise:
        case Source::PinkNoise:
        case Source::BrownNoise:
            v = renderNoise(e, n, rng);
            break;
        case Source::Crackle:
            v = renderCrackle(e, n, rng, rate);
            break;
        default:
            v = renderDrum(e, n, rng, rate);
            break;
    }
    for (const FilterSpec& f : e.filters) {
        Biquad bq;
        bq.set(f.type, f.from, f.q, rate);
        // A seamless tone is one period of a loop: run the filter over it once first, so it starts in the
        // state it ends in instead of ringing in from rest.
        if (e.seamless) {
            for (size_t i = 0; i < n; ++i) bq.process(v[i]);
        }
        for (size_t i = 0; i < n; ++i) {
            // A sweep moves by equal ratios from one frequency to the other, with new coefficients
            // every 32 samples, about 1.5 ms at 22050 Hz. A target of 0 or less leaves the filter
            // fixed.
            if (f.to > 0 && i % 32 == 0) {
                double u = double(i) / double(n);
                bq.set(f.type, f.from * std::pow(f.to / f.from, u), f.q, rate);
            }
            v[i] = bq.process(v[i]);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double amp = e.gain;
        // Applied after the filters, so their ringing fades with the envelope too. Drums were
        // already shaped by edge and their own decays.
        if (!isDrum(e.source)) amp *= envelope(e.env, t, e.duration);
        // Tremolo starts at full gain and dips to 1 - depth: a depth of 0.4 swings between 1 and
        // 0.6.
        if (e.tremoloRate > 0) amp *= 1 - e.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * e.tremoloRate * t));
        v[i] = float(v[i] * amp);
    }
    return v;
}

}  // namespace

std::vector<float> Synthesizer::render(const Recipe& recipe) {
    const double rate = recipe.sampleRate;
    size_t total = size_t(std::lround(recipe.totalLength() * rate));
    std::vector<float> mix(total, 0.0f);
    bool cut = false;
    for (const Event& e : recipe.events) {
        std::vector<float> v = renderEvent(e, recipe.seed, rate);
        size_t at = size_t(std::lround(e.start * rate));
        for (size_t i = 0; i < v.size(); ++i) {
            size_t idx = at + i;
            if (recipe.loop) {
                // A tail past the end is added onto the beginning. With a total of 1000, an event
                // of 300 samples starting at 900 fills 900 to 999 and then 0 to 199.
                idx %= total;
            } else if (idx >= total) {
                cut = true;
                break;
            }
            mix[idx] += v[i];
        }
    }
    if (recipe.loop && total > 1) {
        // Any point of a loop is as good a start as another, but a source that starts on a loud sample
        // clicks: begin at the quietest sample of the first 25 ms.
        size_t search = std::min(total, size_t(0.025 * rate));
        size_t best = 0;
        // Each candidate is judged together with the sample before it, because after the rotation
        // that neighbour becomes the last sample and both sides of the seam should be quiet. For
        // index 0 the neighbour is the buffer's last sample.
        for (size_t i = 1; i < search; ++i) {
            if (std::abs(mix[i]) + std::abs(mix[i - 1]) <
                std::abs(mix[best]) + std::abs(mix[(best + total - 1) % total]))
                best = i;
        }
        std::rotate(mix.begin(), mix.begin() + std::ptrdiff_t(best), mix.end());
    }
    if (cut) {  // a sound cut by the length fades out instead of stopping with a click
        size_t fade = std::min(total, size_t(0.01 * rate));
        // Counts back from the end: the last sample is multiplied by 0 and the gain rises towards
        // 1 further in.
        for (size_t i = 0; i < fade; ++i) mix[total - 1 - i] *= float(double(i) / double(fade));
    }
    return mix;
}

std::vector<float> Synthesizer::renderNormalised(const Recipe& recipe) {
    std::vector<float> v = render(recipe);
    Loudness::normalise(v, recipe.levelDb, recipe.levelRule, recipe.peakDb, recipe.sampleRate);
    return v;
}

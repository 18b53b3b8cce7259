#pragma once

#include <cstdint>
#include <vector>

// A parsed sound recipe: global settings and a flat list of sounding events. Tracks and drum patterns are
// expanded into events by the parser, so the synthesiser only ever sees events.

enum class Wave { Sine, Square, Triangle, Saw };
enum class Source { Tone, WhiteNoise, PinkNoise, BrownNoise, Crackle, Kick, Snare, Hat, OpenHat, Clap };
enum class FilterType { Lowpass, Highpass, Bandpass };
enum class LevelRule { Whole, Window };  // whole-clip RMS, or RMS of the loudest 50 ms window

struct Envelope {
    double attack = 0.005;  // seconds, linear rise
    double decay = 0.0;     // seconds, eased fall to sustain
    double sustain = 1.0;   // level held until the release
    double release = 0.02;  // seconds, eased fall to silence at the event's end
};

struct FilterSpec {
    FilterType type = FilterType::Lowpass;
    double from = 1000.0;  // cutoff (or centre) in Hz at the event's start
    double to = 0.0;       // cutoff at its end; 0 keeps it fixed
    double q = 0.7071;
};

struct Event {
    Source source = Source::Tone;
    Wave wave = Wave::Sine;
    double freq = 440.0;       // Hz; for drums a pitch scale around the drum's own tuning (1 = as designed)
    double freqTo = 0.0;       // sweep target in Hz; 0 = no sweep
    bool linearSweep = false;  // sweeps are exponential (even in pitch) unless asked otherwise
    double start = 0.0;        // seconds
    double duration = 0.2;     // seconds, envelope included
    double gain = 0.5;         // linear amplitude before normalising
    Envelope env;
    std::vector<FilterSpec> filters;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones either side
    double tremoloRate = 0.0;   // Hz
    double tremoloDepth = 0.0;  // 0..1 of the amplitude
    double detuneCents = 0.0;   // adds two voices this far above and below
    double duty = 0.5;          // square waves only
    double density = 30.0;      // crackle pops a second
    bool seamless = false;      // tones: pitch nudged so a whole number of cycles fills the event
    uint32_t stream = 0;        // noise stream, distinct for every event
    int line = 0;               // recipe line, for messages
};

struct Recipe {
    double length = 0.0;   // seconds; 0 = up to the end of the last event
    double tempo = 120.0;  // quarter notes a minute
    int bars = 0;          // 4/4 bars; when set, the length is bars * 4 beats
    bool loop = false;     // sound past the end wraps to the start, so the clip repeats without a seam
    double levelDb = -18.0;
    LevelRule levelRule = LevelRule::Whole;
    double peakDb = -1.0;
    uint32_t seed = 1;
    int sampleRate = 0;  // Hz; set by the parser, from a `samplerate` line or the folder's default
    std::vector<Event> events;

    double secondsPerBeat() const { return 60.0 / tempo; }
    double totalLength() const {
        if (bars > 0) return bars * 4 * secondsPerBeat();
        if (length > 0) return length;
        double end = 0;
        for (const Event& e : events) end = e.start + e.duration > end ? e.start + e.duration : end;
        return end;
    }
};

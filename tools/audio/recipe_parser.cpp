/*
 * Turns recipe text into a Recipe whose events are placed in seconds. Each line is split into
 * words, its first word picks the statement, and the rest are taken left to right through one
 * shared cursor. Tones, noises, crackle and drums append their events at once, while a track
 * gathers notes over several lines and becomes events when another kind of statement, or the end
 * of the text, closes it. Beats and bars are converted with the tempo read so far, so a tempo line
 * belongs above the statements that rely on it. Checks that need the whole recipe run last, and
 * mistakes in it are thrown as RecipeError with the current line number.
 */
#include "tools/audio/recipe_parser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "tools/audio/wav_file.h"

namespace {

constexpr double kMaxSeconds = 600;  // nothing the game plays is longer; guards against a typo's huge buffer
constexpr double kMaxPitch = WavFile::kMaxRate / 2.0;  // the clip's own rate is checked once it is known

// One moment of a track, with several frequencies when it is a chord. A rest is not stored as a
// Note; it only moves the track's cursor.
struct Note {
    double beat;   // start, in beats from the track's start
    double beats;  // length in beats
    std::vector<double> freqs;
};

// A melody being collected. Times stay in beats here and become seconds in flushTrack().
struct Track {
    Event voice;  // template for every note
    double startBeat = 0;
    int repeat = 1;
    int octave = 0;
    // Share of a note's length that sounds. At 0.9 a one-beat note stops after 0.9 beats while the
    // next still starts on the full beat; above 1 neighbours overlap.
    double legato = 0.9;
    // Beat where the next note starts. After the last note it equals the phrase length, which is
    // also the distance between repeats.
    double cursor = 0;
    std::vector<Note> notes;
    // Line of the 'track' statement, for mistakes that show up only after later lines were read.
    int line = 0;
};

// Good for a single run(): the line count, recipe and open track are not reset, so parse() builds
// a new one each time.
class Parser {
  public:
    Parser(const std::string& name, int defaultRate) : name_(name), defaultRate_(defaultRate) {}

    Recipe run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            // Counted before blank and comment lines are skipped, so messages match the line
            // numbers of the text, from 1.
            ++line_;
            tokens_.clear();
            pos_ = 0;
            std::istringstream words(raw);
            std::string w;
            while (words >> w) {
                // Only a word that begins with # starts a comment, so the sharp inside C#5
                // survives.
                if (w[0] == '#') break;
                tokens_.push_back(w);
            }
            // statement() and word() rely on at least one token being there.
            if (tokens_.empty()) continue;
            statement();
        }
        // A track on the last lines has no later statement to close it.
        flushTrack();
        if (recipe_.events.empty()) fail("the recipe makes no sound");
        // 0 means that no samplerate line was read. This has to be settled before the pitch check
        // below.
        if (recipe_.sampleRate == 0) recipe_.sampleRate = defaultRate_;
        const double nyquist = recipe_.sampleRate / 2.0;
        // Done after the last line because samplerate may follow the tones it affects. For
        // example, at 22050 Hz the limit is 11025 Hz, so a sweep from 400 to 12000 Hz is refused.
        // Without a sweep freqTo is 0 and the larger value is freq.
        for (const Event& e : recipe_.events) {
            if (e.source == Source::Tone && std::max(e.freq, e.freqTo) >= nyquist) {
                // fail() reports line_, so it is moved back to the statement that made the event.
                line_ = e.line;
                fail("a pitch of " + std::to_string(int(std::max(e.freq, e.freqTo))) +
                     " Hz needs a sample rate above " + std::to_string(int(2 * std::max(e.freq, e.freqTo))) +
                     " Hz; this clip is rendered at " + std::to_string(recipe_.sampleRate) + " Hz");
            }
        }
        // With 'bars' set this follows the final tempo: 4 bars at 120 last 4 * 4 * 0.5 = 8 s.
        double length = recipe_.totalLength();
        if (length * recipe_.sampleRate < 1) fail("the recipe is shorter than one sample");
        if (length > kMaxSeconds)
            fail("the recipe is longer than " + std::to_string(int(kMaxSeconds)) + " s");
        // Numbered from 1 in event order, so a line added early in a recipe shifts the stream
        // numbers of the events after it.
        for (size_t i = 0; i < recipe_.events.size(); ++i) recipe_.events[i].stream = uint32_t(i + 1);
        return recipe_;
    }

  private:
    // Does not return, which is why number() and the lookups need no value after calling it.
    [[noreturn]] void fail(const std::string& what) const {
        throw RecipeError(name_ + ":" + std::to_string(line_) + ": " + what);
    }

    bool more() const { return pos_ < tokens_.size(); }
    // Does not check the range; call more() first.
    const std::string& peek() const { return tokens_[pos_]; }
    // Takes the next word and moves the cursor. The readers below go through it, so a line that
    // ends too soon gives the same kind of message everywhere; `what` names the missing item.
    std::string word(const char* what) {
        if (!more()) fail(std::string("expected ") + what + " after '" + tokens_.back() + "'");
        return tokens_[pos_++];
    }
    double number(const char* what) {
        std::string t = word(what);
        try {
            size_t used = 0;
            double v = std::stod(t, &used);
            // stod stops quietly at the first character it cannot use and also accepts inf and
            // nan. Comparing `used` refuses "5s", and isfinite refuses the other two. The throw
            // lands in the catch below, so all bad forms share one message.
            if (used != t.size() || !std::isfinite(v)) throw std::invalid_argument(t);
            return v;
        } catch (const std::exception&) {
            fail(std::string("expected ") + what + ", found '" + t + "'");
        }
    }
    double positive(const char* what) {
        double v = number(what);
        if (v <= 0) fail(std::string(what) + " must be above 0");
        return v;
    }
    // Checks only against the limit for the highest supported rate; run() compares with the clip's
    // real rate.
    double pitch() {
        std::string t = word("a pitch (Hz or a note such as A4)");
        double hz = 0;
        if (!RecipeParser::pitchToHz(t, &hz) || hz <= 0 || hz >= kMaxPitch) {
            fail("'" + t + "' is not a pitch between 0 and " + std::to_string(int(kMaxPitch)) +
                 " Hz (a number or a note such as C#5)");
        }
        return hz;
    }
    // Called by statements without options, so stray words are reported and not ignored. options()
    // needs no such call because it reads to the end of the line.
    void end() {
        if (more()) fail("unexpected '" + peek() + "'");
    }

    Wave wave() {
        static const std::map<std::string, Wave> kWaves = {
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
        std::string t = word("a wave (sine, square, triangle, saw)");
        auto it = kWaves.find(t);
        if (it == kWaves.end()) fail("unknown wave '" + t + "' (sine, square, triangle, saw)");
        return it->second;
    }

    // Tests and translates in one step: an empty result means the word is not a drum, and
    // statement() then tries its other keywords.
    static std::optional<Source> drum(const std::string& t) {
        static const std::map<std::string, Source> kDrums = {{"kick", Source::Kick},
                                                             {"snare", Source::Snare},
                                                             {"hat", Source::Hat},
                                                             {"openhat", Source::OpenHat},
                                                             {"clap", Source::Clap}};
        auto it = kDrums.find(t);
        if (it == kDrums.end()) return std::nullopt;
        return it->second;
    }

    // Starting length in seconds, set before options() runs so that 'dur' can replace it.
    static double drumLength(Source s) {
        switch (s) {
            case Source::Kick:
                return 0.4;
            case Source::Snare:
                return 0.25;
            case Source::Hat:
                return 0.06;
            case Source::OpenHat:
                return 0.3;
            case Source::Clap:
                return 0.3;
            default:
                return 0.2;
        }
    }

    // How addRepeated() copies an event. The defaults give one unchanged copy.
    struct Repeat {
        int count = 1;
        double every = 0;
        double stepSemitones = 0;
        double fade = 1;
    };

    // Options shared by events, tracks and drums. Track-only and drum-only ones are passed in as flags.
    void options(Event& e, Repeat& rep, Track* track, int* fromBar, int* untilBar) {
        // Options come in any order and a repeated one overwrites the earlier value, except
        // filters, which add up.
        while (more()) {
            std::string k = word("an option");
            if (k == "at") {
                e.start = number("a start time in seconds");
            } else if (k == "beat") {
                // Beats count from 0: at tempo 120, beat 3 starts at 1.5 s.
                e.start = number("a beat") * recipe_.secondsPerBeat();
                // Dividing by the same factor gives back the beat as typed, the unit flushTrack()
                // counts in.
                if (track) track->startBeat = e.start / recipe_.secondsPerBeat();
            } else if (k == "bar") {
                double b = number("a bar");
                // Bars count from 0 and hold 4 beats, so bar 2 at tempo 120 starts at 2 * 4 * 0.5
                // = 4 s.
                e.start = b * 4 * recipe_.secondsPerBeat();
                if (track) track->startBeat = b * 4;
            } else if (k == "dur") {
                e.duration = positive("a duration in seconds");
                if (e.duration > kMaxSeconds)
                    fail("a duration runs to " + std::to_string(int(kMaxSeconds)) + " s at most");
            } else if (k == "gain") {
                e.gain = number("a gain");
                if (e.gain < 0) fail("gain must not be negative");
            } else if (k == "adsr") {
                e.env.attack = number("an attack time");
                e.env.decay = number("a decay time");
                e.env.sustain = number("a sustain level");
                e.env.release = number("a release time");
                if (e.env.attack < 0 || e.env.decay < 0 || e.env.release < 0 || e.env.sustain < 0 ||
                    e.env.sustain > 1) {
                    fail("adsr takes times of 0 or more and a sustain level from 0 to 1");
                }
            } else if (k == "lowpass" || k == "highpass" || k == "bandpass") {
                FilterSpec f;
                f.type = k == "lowpass"    ? FilterType::Lowpass
                         : k == "highpass" ? FilterType::Highpass
                                           : FilterType::Bandpass;
                f.from = filterHz();
                // Peeks before taking, so that a word other than 'to' is left for the loop to read
                // as the next option.
                if (more() && peek() == "to") {
                    ++pos_;
                    f.to = filterHz();
                }
                // A narrower default than the struct's own for bands; a 'q' after the filter still
                // replaces it.
                if (f.type == FilterType::Bandpass) f.q = 2.0;
                e.filters.push_back(f);
            } else if (k == "q") {
                if (e.filters.empty()) fail("'q' must follow a filter");
                // Applies to the latest filter only, so with several filters each 'q' goes right
                // after its own.
                e.filters.back().q = positive("a filter Q");
            } else if (k == "vibrato") {
                e.vibratoRate = positive("a vibrato rate in Hz");
                e.vibratoDepth = number("a vibrato depth in semitones");
            } else if (k == "tremolo") {
                e.tremoloRate = positive("a tremolo rate in Hz");
                e.tremoloDepth = number("a tremolo depth from 0 to 1");
                if (e.tremoloDepth < 0 || e.tremoloDepth > 1) fail("tremolo depth runs from 0 to 1");
            } else if (k == "detune") {
                e.detuneCents = number("a detune in cents");
            } else if (k == "duty") {
                e.duty = number("a duty cycle");
                if (e.duty <= 0 || e.duty >= 1) fail("duty runs between 0 and 1");
            } else if (k == "rate") {
                e.density = positive("pops a second");
            } else if (k == "pitch") {
                e.freq = positive("a pitch scale");
            } else if (k == "seamless") {
                e.seamless = true;
            } else if (k == "linear") {
                e.linearSweep = true;
            } else if (k == "repeat") {
                double n = number("a repeat count");
                // The upper bound limits how many copies one line can create and keeps the cast to
                // int in range.
                if (n < 1 || n != std::floor(n) || n > 10000) fail("repeat takes a whole count from 1");
                rep.count = int(n);
            } else if (k == "every") {
                rep.every = positive("a repeat interval in seconds");
            } else if (k == "step") {
                rep.stepSemitones = number("a pitch step in semitones");
            } else if (k == "fade") {
                rep.fade = number("a gain factor per repeat");
            } else if (k == "octave" && track) {
                // Only a track line passes a track pointer; on other statements the word ends up
                // as an unknown option.
                double o = number("an octave shift");
                track->octave = int(o);
            } else if (k == "legato" && track) {
                track->legato = number("a legato fraction");
                if (track->legato <= 0 || track->legato > 1.5) fail("legato runs from 0 to 1.5");
            } else if (k == "from" && fromBar) {
                *fromBar = int(number("a bar"));
            } else if (k == "until" && untilBar) {
                *untilBar = int(number("a bar"));
            } else {
                fail("unknown option '" + k + "'");
            }
        }
    }

    double filterHz() {
        double hz = positive("a filter frequency in Hz");
        if (hz >= kMaxPitch)
            fail("filter frequency must stay below " + std::to_string(int(kMaxPitch)) + " Hz");
        return hz;
    }

    // Appends the copies, each worked out from the original so that rounding does not pile up. A
    // 440 Hz tone at gain 0.5 with repeat 3, every 0.2, step 12 and fade 0.5 starts at 0, 0.2 and
    // 0.4 s with 440, 880 and 1760 Hz and gains 0.5, 0.25 and 0.125.
    void addRepeated(const Event& e, const Repeat& rep) {
        // Without an interval all copies would start at the same instant.
        if (rep.count > 1 && rep.every <= 0) fail("repeat needs 'every <seconds>'");
        for (int i = 0; i < rep.count; ++i) {
            Event c = e;
            c.line = line_;
            c.start = e.start + i * rep.every;
            double shift = std::pow(2.0, i * rep.stepSemitones / 12.0);
            // Drums hold a scale here instead of Hz, and multiplying it retunes them by the same
            // interval.
            c.freq *= shift;
            // Both ends of a sweep move by the same factor, so its span in semitones stays the
            // same.
            if (c.freqTo > 0) c.freqTo *= shift;
            for (FilterSpec& f : c.filters) {
                f.from *= shift;  // a filter above the clip's band acts at its top (Biquad::set)
                if (f.to > 0) f.to *= shift;
            }
            c.gain = e.gain * std::pow(rep.fade, i);
            // A negative start read by options() is caught here on the first copy; later copies
            // cannot start earlier.
            if (c.start < 0) fail("an event starts before 0 s");
            recipe_.events.push_back(c);
        }
    }

    void statement() {
        std::string k = word("a statement");
        // Consecutive 'notes' lines extend one phrase, and everything else closes it. Closing
        // happens before the new statement acts, so a tempo line below a track does not change
        // that track's timing.
        if (k != "notes") flushTrack();
        if (k == "length") {
            recipe_.length = positive("a length in seconds");
            end();
        } else if (k == "tempo") {
            recipe_.tempo = positive("a tempo in beats a minute");
            end();
        } else if (k == "bars") {
            double b = number("a bar count");
            if (b < 1 || b != std::floor(b)) fail("bars takes a whole count from 1");
            recipe_.bars = int(b);
            end();
        } else if (k == "loop") {
            recipe_.loop = true;
            end();
        } else if (k == "level") {
            recipe_.levelDb = number("a level in dBFS");
            if (recipe_.levelDb >= 0 || recipe_.levelDb < -60) fail("level runs from -60 to below 0 dBFS");
            if (more()) {
                std::string r = word("whole or window");
                if (r == "whole")
                    recipe_.levelRule = LevelRule::Whole;
                else if (r == "window")
                    recipe_.levelRule = LevelRule::Window;
                else
                    fail("level rule is 'whole' or 'window', not '" + r + "'");
            }
            end();
        } else if (k == "peak") {
            recipe_.peakDb = number("a peak ceiling in dBFS");
            if (recipe_.peakDb >= 0 || recipe_.peakDb < -30) fail("peak runs from -30 to below 0 dBFS");
            end();
        } else if (k == "samplerate") {
            double r = number("a sample rate in Hz");
            if (r != std::floor(r) || r < WavFile::kMinRate || r > WavFile::kMaxRate) {
                fail("samplerate takes a whole number of Hz from " + std::to_string(WavFile::kMinRate) +
                     " to " + std::to_string(WavFile::kMaxRate));
            }
            recipe_.sampleRate = int(r);
            end();
        } else if (k == "seed") {
            recipe_.seed = uint32_t(number("a seed"));
            end();
        } else if (k == "tone") {
            Event e;
            e.source = Source::Tone;
            e.wave = wave();
            e.freq = pitch();
            if (more() && peek() == "to") {
                ++pos_;
                e.freqTo = pitch();
            }
            Repeat rep;
            options(e, rep, nullptr, nullptr, nullptr);
            addRepeated(e, rep);
        } else if (k == "noise") {
            Event e;
            std::string c = word("a noise colour (white, pink, brown)");
            if (c == "white")
                e.source = Source::WhiteNoise;
            else if (c == "pink")
                e.source = Source::PinkNoise;
            else if (c == "brown")
                e.source = Source::BrownNoise;
            else
                fail("unknown noise colour '" + c + "' (white, pink, brown)");
            Repeat rep;
            options(e, rep, nullptr, nullptr, nullptr);
            addRepeated(e, rep);
        } else if (k == "crackle") {
            Event e;
            e.source = Source::Crackle;
            Repeat rep;
            options(e, rep, nullptr, nullptr, nullptr);
            addRepeated(e, rep);
        } else if (auto d = drum(k)) {
            Event e;
            e.source = *d;
            // Replaces the 440 Hz default, which would otherwise be read as a pitch scale of 440.
            e.freq = 1.0;
            e.duration = drumLength(*d);
            Repeat rep;
            options(e, rep, nullptr, nullptr, nullptr);
            addRepeated(e, rep);
        } else if (k == "track") {
            // The previous track was already turned into events at the top of statement(), so
            // nothing is lost by overwriting.
            track_ = Track();
            track_->line = line_;
            track_->voice.source = Source::Tone;
            track_->voice.wave = wave();
            Repeat rep;
            options(track_->voice, rep, &*track_, nullptr, nullptr);
            if (rep.every > 0) fail("a track repeats its whole phrase: use 'repeat <n>' without 'every'");
            // Only the count is used; flushTrack() spaces the passes by the phrase's own length.
            track_->repeat = rep.count;
        } else if (k == "notes") {
            if (!track_) fail("'notes' must follow a 'track'");
            while (more()) note(word("a note"));
        } else if (k == "drums") {
            std::string kind = word("a drum (kick, snare, hat, openhat, clap)");
            auto d = drum(kind);
            if (!d) fail("unknown drum '" + kind + "' (kick, snare, hat, openhat, clap)");
            std::string pattern = word("a pattern such as x...x...x...x...");
            // The bar count is both the default end of the pattern and the limit for 'until', so
            // it must be known here.
            if (recipe_.bars <= 0) fail("drums need 'bars' and 'tempo' first");
            for (char c : pattern) {
                if (c != 'x' && c != 'X' && c != 'o' && c != '.') {
                    fail("pattern steps are x (hit), X (accent), o (soft) or . (rest)");
                }
            }
            Event e;
            e.source = *d;
            e.freq = 1.0;
            e.duration = drumLength(*d);
            e.gain = 0.5;
            Repeat rep;
            // `until` is exclusive: from 0 until 2 fills bars 0 and 1.
            int from = 0, until = recipe_.bars;
            options(e, rep, nullptr, &from, &until);
            if (from < 0 || until > recipe_.bars || from >= until) fail("drum bars must lie inside 'bars'");
            double barSeconds = 4 * recipe_.secondsPerBeat();
            // The pattern always spans one bar, whatever its length. At tempo 120 a bar is 2 s, so
            // 16 characters give steps of 0.125 s and 12 give triplets. The size is not 0 because
            // words are never empty.
            double stepSeconds = barSeconds / double(pattern.size());
            for (int bar = from; bar < until; ++bar) {
                for (size_t s = 0; s < pattern.size(); ++s) {
                    char c = pattern[s];
                    if (c == '.') continue;
                    Event hit = e;
                    hit.line = line_;
                    // Computed from the bar and step numbers, not summed up, so long clips do not
                    // drift.
                    hit.start = bar * barSeconds + double(s) * stepSeconds;
                    // With a gain of 0.5 an accent plays at 0.7 and a soft hit at 0.25.
                    hit.gain = e.gain * (c == 'X' ? 1.4 : c == 'o' ? 0.5 : 1.0);
                    recipe_.events.push_back(hit);
                }
            }
        } else {
            fail("unknown statement '" + k + "'");
        }
    }

    // C5/8 (an eighth), G4/4. (a dotted quarter), r/2 (a rest), C4+E4+G4/1 (a chord).
    void note(const std::string& t) {
        size_t slash = t.find('/');
        // Refuses a missing slash, a missing pitch ("/4") and a missing length ("C5/").
        if (slash == std::string::npos || slash == 0 || slash + 1 >= t.size()) {
            fail("note '" + t + "' needs a length, such as C5/8 or r/4");
        }
        std::string lenText = t.substr(slash + 1);
        // The dot must come off first: stod would read "4." as a plain 4 and the dotting would be
        // lost.
        bool dotted = !lenText.empty() && lenText.back() == '.';
        if (dotted) lenText.pop_back();
        double division = 0;
        try {
            size_t used = 0;
            division = std::stod(lenText, &used);
            // Trailing characters count as a bad length; 0 leads to the shared message below.
            if (used != lenText.size()) division = 0;
        } catch (const std::exception&) {
            division = 0;
        }
        if (division <= 0) fail("note '" + t + "' has a bad length (1, 2, 4, 8, 16, optionally dotted)");
        // A whole note is 4 beats, so /8 gives 0.5 and a dotted /4 gives 1.5. Other divisions work
        // too: /3 gives 1.33 beats.
        double beats = 4.0 / division * (dotted ? 1.5 : 1.0);
        Note n;
        n.beat = track_->cursor;
        n.beats = beats;
        std::string pitches = t.substr(0, slash);
        if (pitches != "r") {
            std::stringstream ss(pitches);
            std::string p;
            // "C4+E4+G4" puts three frequencies into one Note. An empty part, as in "C4++E4", is
            // refused by pitchToHz().
            while (std::getline(ss, p, '+')) {
                double hz = 0;
                if (!RecipeParser::pitchToHz(p, &hz) || hz <= 0)
                    fail("'" + p + "' is not a note such as C#5");
                hz *= std::pow(2.0, track_->octave);
                // Tested after the octave shift, which can lift an acceptable note over the limit.
                if (hz >= kMaxPitch) fail("note '" + p + "' is above the highest pitch");
                n.freqs.push_back(hz);
            }
            track_->notes.push_back(n);
        }
        // Moves once per token, rests included, so the notes of a chord share a start and a rest
        // leaves a gap.
        track_->cursor += beats;
    }

    // Turns the open track into events, one for each frequency of each note in each pass; does
    // nothing when no track is open.
    void flushTrack() {
        if (!track_) return;
        Track t = *track_;
        track_.reset();
        if (t.notes.empty()) {
            // The current line may be far below the track, so the message is pointed back at it.
            line_ = t.line;
            fail("this track has no notes");
        }
        double spb = recipe_.secondsPerBeat();
        for (int r = 0; r < t.repeat; ++r) {
            for (const Note& n : t.notes) {
                for (double hz : n.freqs) {
                    // Every note starts from the voice, keeping its wave, gain, envelope and
                    // filters; the pitch and timing are then replaced.
                    Event e = t.voice;
                    e.line = t.line;
                    e.freq = hz;
                    // For a track from beat 4 with an 8-beat phrase, the note at beat 2 of the
                    // second pass starts at (4 + 8 + 2) * 0.5 = 7 s at tempo 120.
                    e.start = (t.startBeat + r * t.cursor + n.beat) * spb;
                    e.duration = n.beats * spb * t.legato;
                    recipe_.events.push_back(e);
                }
            }
        }
    }

    std::string name_;
    int defaultRate_;
    int line_ = 0;
    std::vector<std::string> tokens_;
    // Index of the next unread token, set back to 0 for every line.
    size_t pos_ = 0;
    Recipe recipe_;
    // Filled by 'track' and emptied by flushTrack(); while it is empty, 'notes' is an error.
    std::optional<Track> track_;
};

}  // namespace

// Writes *hz only on success, so a caller's value survives a refusal.
bool RecipeParser::pitchToHz(const std::string& token, double* hz) {
    if (token.empty()) return false;
    // A digit or a dot selects plain Hz. A leading sign matches neither form and is refused at the
    // letter check.
    if ((token[0] >= '0' && token[0] <= '9') || token[0] == '.') {
        try {
            size_t used = 0;
            double v = std::stod(token, &used);
            if (used != token.size()) return false;
            *hz = v;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = token[0];
    if (letter < 'A' || letter > 'G') return false;
    int semi = kSemitone[letter - 'A'];
    size_t i = 1;
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
        // May leave the range 0 to 11, which the sum below absorbs: Cb4 becomes 59, the same as
        // B3.
        semi += token[i] == '#' ? 1 : -1;
        ++i;
    }
    // The octave is required, so "A" or "C#" alone is not a note.
    if (i >= token.size()) return false;
    std::string octaveText = token.substr(i);
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(octaveText, &used);
        if (used != octaveText.size() || octave < 0 || octave > 9) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Note number with A4 at 69: (4 + 1) * 12 + 9. Each step is a twelfth of an octave, so C5,
    // number 72, is 440 * 2^(3/12), about 523.25 Hz.
    int midi = (octave + 1) * 12 + semi;
    *hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

Recipe RecipeParser::parse(const std::string& text, const std::string& name, int defaultRate) {
    return Parser(name, defaultRate).run(text);
}

Recipe RecipeParser::parseFile(const std::string& path, int defaultRate) {
    std::ifstream in(path);
    if (!in) throw RecipeError(path + ": cannot open the recipe");
    std::stringstream ss;
    ss << in.rdbuf();
    // The path doubles as the name, so messages begin with the file to open.
    return parse(ss.str(), path, defaultRate);
}

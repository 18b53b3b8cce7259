// Every sound the game can ask for exists, is in the agreed format, sits at the common loudness and, when it
// loops, loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/test_wav.h"

namespace {

// Loads the built audio files through TestWav and measures their samples. Three tests walk the
// effects table, the numbered voice files and the music list, and send each file through the same
// steps: expectFormat first, then expectLevel, then expectSeamless for whatever loops. The order
// matters, because the later steps divide by the sample count or read the first and last sample,
// so a file that failed to load or is nearly empty is skipped after the format check. A further
// test guards the effects table against duplicate and lost rows.
const std::string kAssets = RS_ASSETS_DIR;

// With the tolerance below, levels from -22 to -14 dBFS pass. -18 dBFS is an RMS of about 0.126 of
// full scale.
constexpr double kTargetDb = -18.0;  // the common RMS target, dBFS
constexpr double kToleranceDb = 4.0;
constexpr double kMaxPeak = 0.99;

// How a clip's loudness is judged. Whole: RMS over the whole clip. Window: RMS of its loudest 50 ms, for
// short transients (clicks, knocks, taps) whose whole-clip RMS is mostly the silence after the hit.
enum class Rule { Whole, Window };

// One row per effect. The name is also the file name, sounds/<name>.ogg, so the spelling and the
// case have to match the file. A row with loops set gets the seam check as well.
struct Clip {
    const char* name;  // the SoundManager clip field (dinoSounds entries as dinoSounds_<i>)
    Rule rule;
    bool loops;  // played through PlayLoop..PlayLoop4 somewhere
};

// All clip fields of SoundManager, in declaration order, the nine that no script plays included.
const Clip kClips[] = {
    {"t1", Rule::Window, false},
    {"t2", Rule::Window, false},
    {"buttonClick", Rule::Window, false},
    {"next", Rule::Window, false},
    {"win", Rule::Whole, false},
    {"placed", Rule::Window, false},
    {"swish", Rule::Window, false},
    {"policeCarSelect", Rule::Whole, false},
    {"fireTruckSelect", Rule::Whole, true},
    {"ropeSlide", Rule::Whole, false},
    {"dinoJump", Rule::Window, false},
    {"lockrotate1", Rule::Window, true},
    {"lockrotate2", Rule::Window, false},
    {"lockOpen", Rule::Window, false},
    {"moneyExplode", Rule::Whole, false},
    {"coinDrop", Rule::Window, false},
    {"dinojumpImpact", Rule::Window, false},
    {"tapDino", Rule::Window, false},
    {"dinoSounds_0", Rule::Whole, false},
    {"dinoSounds_1", Rule::Whole, false},
    {"dinoSounds_2", Rule::Whole, false},
    {"dinoSounds_3", Rule::Whole, false},
    {"woodhit", Rule::Window, false},
    {"drumhit", Rule::Window, false},
    {"pothit", Rule::Window, false},
    {"policeSiren", Rule::Whole, true},
    {"prison", Rule::Whole, false},
    {"cardTurn", Rule::Window, false},
    {"badge", Rule::Whole, false},
    {"carSkid", Rule::Whole, false},
    {"moneyExplodes", Rule::Whole, false},
    {"fire", Rule::Whole, true},
    {"dinoSlide", Rule::Whole, false},
    {"thiefjump", Rule::Window, false},
    {"diamondpick", Rule::Whole, false},
    {"glassbreak", Rule::Whole, false},
    {"bridge", Rule::Whole, false},
    {"waterhit", Rule::Window, false},
    {"bridgehit", Rule::Window, false},
    {"dinoCarImp", Rule::Window, false},
    {"dinocarStart", Rule::Whole, false},
    {"expWall", Rule::Whole, false},
    {"bankAlarm", Rule::Whole, false},
    {"buttonClicked", Rule::Window, false},
    {"carHit", Rule::Window, false},
    {"waterShower", Rule::Whole, true},
    {"yay", Rule::Whole, false},
    {"winLevel", Rule::Whole, false},
    {"bell", Rule::Whole, true},
    {"riverwater", Rule::Whole, true},
    {"boatHit", Rule::Whole, false},
    {"catMew", Rule::Whole, false},
    {"boatengine", Rule::Whole, true},
    {"poolSound", Rule::Whole, false},
    {"ponyTap", Rule::Whole, false},
    {"ropePulling", Rule::Whole, true},
    {"confetWin", Rule::Whole, false},
    {"trashpick", Rule::Window, false},
    {"trashtap", Rule::Window, false},
    {"baskitSound", Rule::Window, false},
    {"heliWaterSplash", Rule::Whole, true},
    {"heliLoop", Rule::Whole, true},
    {"heliStart", Rule::Whole, false},
    {"dinoFootSteps", Rule::Whole, true},
    {"manHelp", Rule::Whole, false},
    {"ladder", Rule::Whole, false},
    {"carHeavy", Rule::Whole, false},
    {"toggle", Rule::Window, false},
    {"carGoing", Rule::Whole, true},
    {"carEngine", Rule::Whole, true},
    {"brush", Rule::Whole, true},
    {"Shower", Rule::Whole, true},
    {"EngineIdle", Rule::Whole, true},
    {"ladderUp", Rule::Whole, true},
    {"fireOutofControl", Rule::Whole, false},
    {"RescuePeople", Rule::Whole, false},
    {"phone", Rule::Whole, true},
    {"missionFail", Rule::Whole, true},
    {"missWhoosh", Rule::Window, false},
};

// Voice files are numbered from 0, so this covers voice/0.ogg to voice/31.ogg. A line added beyond
// that is not checked until the count is raised.
constexpr int kVoiceCount = 32;
const char* const kMusic[] = {"Bg1", "gameplay_0", "gameplay_1"};

// Full scale, 1.0, gives 0 dB and 0.1 gives -20 dB. Silence gets a floor of -200, because the
// logarithm of 0 is minus infinity.
double toDb(double x) {
    return x > 0 ? 20 * std::log10(x) : -200;
}

double peakOf(const std::vector<double>& s) {
    double p = 0;
    for (double v : s) p = std::max(p, std::abs(v));
    return p;
}

double rmsDb(const std::vector<double>& s) {
    double sum = 0;
    for (double v : s) sum += v * v;
    return s.empty() ? -200 : toDb(std::sqrt(sum / double(s.size())));
}

// Slides a window over the clip in one pass: each sample's square is added and the one that falls
// out of the window is subtracted. At 16000 Hz the window is 800 samples. The sums before the
// window is full cannot win wrongly, as squares only add up until then. A clip no longer than the
// window is judged by its whole RMS.
double loudestWindowDb(const std::vector<double>& s, int rate) {
    size_t w = size_t(0.05 * rate);
    if (s.size() <= w) return rmsDb(s);
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= w) sum -= s[i - w] * s[i - w];
        best = std::max(best, sum);
    }
    return toDb(std::sqrt(best / double(w)));
}

// The jump from the last sample back to the first, against the largest step within 10 ms on either side of
// the seam: a click is a step the signal around it never makes.
struct Seam {
    double jump;
    double largestNearby;
};
// Needs at least one sample, as it reads both ends. At 16000 Hz it looks at 160 steps on each side
// of the seam.
Seam seamOf(const std::vector<double>& s, int rate) {
    size_t n = s.size(), reach = size_t(0.01 * rate);
    Seam r{std::abs(s.front() - s.back()), 0};
    // The test i + 1 < n keeps s[i + 1] inside a short clip and stops the unsigned n - 2 - i from
    // wrapping below zero.
    for (size_t i = 0; i < reach && i + 1 < n; ++i) {
        r.largestNearby = std::max(r.largestNearby, std::abs(s[i + 1] - s[i]));
        r.largestNearby = std::max(r.largestNearby, std::abs(s[n - 1 - i] - s[n - 2 - i]));
    }
    return r;
}

// Voices and music are 16000 Hz; an effect is 16000 Hz, or 22050 Hz when its brightness needs it.
enum class Rates { Narrow, NarrowOrBright };

// A failed ASSERT leaves only this function, not the test that called it. Callers therefore repeat
// the load and length conditions before they measure anything.
void expectFormat(const TestWav& w, Rates rates, const std::string& what) {
    ASSERT_TRUE(w.ok) << what << ": " << w.error;
    EXPECT_EQ(w.channels, 1) << what;
    if (rates == Rates::Narrow) {
        EXPECT_EQ(w.rate, 16000) << what;
    } else {
        EXPECT_TRUE(w.rate == 16000 || w.rate == 22050) << what << " is at " << w.rate << " Hz";
    }
    EXPECT_EQ(w.bits, 16) << what;
    ASSERT_GT(w.samples.size(), 100u) << what << " is (nearly) empty";
}

void expectLevel(const TestWav& w, Rule rule, const std::string& what) {
    double peak = peakOf(w.samples);
    EXPECT_LT(peak, kMaxPeak) << what << " clips (peak " << peak << ")";
    // The choice matters for short hits: 50 ms at -18 dBFS followed by 950 ms of silence measures
    // about -31 dBFS over the whole second, which would fail, while its loudest window still reads
    // -18.
    double level = rule == Rule::Whole ? rmsDb(w.samples) : loudestWindowDb(w.samples, w.rate);
    EXPECT_NEAR(level, kTargetDb, kToleranceDb)
        << what << ": " << (rule == Rule::Whole ? "RMS" : "loudest 50 ms RMS") << " " << level << " dBFS";
}

void expectSeamless(const TestWav& w, const std::string& what) {
    Seam seam = seamOf(w.samples, w.rate);
    // The jump may be half as large again as the largest step nearby: 0.02 nearby allows about
    // 0.03. The added 2.0 / 32768 is two steps of a 16-bit sample, so a clip that is silent around
    // the seam is not failed for rounding.
    EXPECT_LE(seam.jump, 1.5 * seam.largestNearby + 2.0 / 32768)
        << what << " clicks where it loops: jump " << seam.jump << ", largest step nearby "
        << seam.largestNearby;
}

TEST(SoundClips, EveryClipFieldHasASoundAtTheCommonLevel) {
    for (const Clip& c : kClips) {
        std::string what = std::string("sounds/") + c.name + ".ogg";
        SCOPED_TRACE(what);
        TestWav w = TestWav::load(kAssets + "/" + what);
        expectFormat(w, Rates::NarrowOrBright, what);
        // Moves on to the next clip, so one missing file does not hide the results of the rest.
        if (!w.ok || w.samples.size() <= 100) continue;
        expectLevel(w, c.rule, what);
        if (c.loops) expectSeamless(w, what);
    }
}

TEST(SoundClips, TheTableNamesEachFieldOnce) {
    std::vector<std::string> names;
    for (const Clip& c : kClips) names.push_back(c.name);
    // Sorting puts equal names side by side, which is where adjacent_find looks. The count below
    // catches a lost row, which this check would not notice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // 75 clip fields besides the two lists, plus four dinosaur calls.
    EXPECT_EQ(names.size(), 79u);
}

TEST(SoundClips, EveryVoiceLineIsSpokenAtTheCommonLevel) {
    for (int i = 0; i < kVoiceCount; ++i) {
        std::string what = "voice/" + std::to_string(i) + ".ogg";
        SCOPED_TRACE(what);
        TestWav w = TestWav::load(kAssets + "/" + what);
        expectFormat(w, Rates::Narrow, what);
        if (!w.ok || w.samples.size() <= 100) continue;
        expectLevel(w, Rule::Whole, what);
        // Samples per second of a mono file: 40000 samples at 16000 Hz last 2.5 s. The cast keeps
        // the division from dropping the fraction.
        double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.5) << what;
        EXPECT_LT(seconds, 6.0) << what << " is too long for a small child";
    }
}

TEST(SoundClips, MusicLoopsSeamlesslyAtTheCommonLevel) {
    for (const char* name : kMusic) {
        std::string what = std::string("music/") + name + ".ogg";
        SCOPED_TRACE(what);
        TestWav w = TestWav::load(kAssets + "/" + what);
        expectFormat(w, Rates::Narrow, what);
        if (!w.ok || w.samples.size() <= 100) continue;
        expectLevel(w, Rule::Whole, what);
        // Music has no loops flag as the effects do; each track in the list must pass the seam
        // check.
        expectSeamless(w, what);
        double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 20.0) << what;
        EXPECT_LE(seconds, 40.0) << what;
    }
}

}  // namespace

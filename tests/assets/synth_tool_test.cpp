// The synthesiser as the build runs it: bad recipes stop the build with a message that names the line, the
// same recipe always gives the same bytes, and what it renders has the pitch, length and level asked for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/test_wav.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTool = fs::path(RS_ASSETS_DIR).parent_path() / "tools" / "rs_synth";

struct ToolRun {
    int status;
    std::string err;
};

class SynthTool : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kTool)) << kTool << " missing: build the 'assets' target first";
        dir_ = fs::path(::testing::TempDir()) /
               ("rs_synth_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }
    ToolRun run(const std::string& args) {
        fs::path err = dir_ / "stderr.txt";
        std::string cmd = kTool.string() + " " + args + " 2> " + err.string();
        int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        return {status, ss.str()};
    }
    ToolRun render(const std::string& recipe, const fs::path& out) {
        return run("render " + write("r.txt", recipe).string() + " " + out.string());
    }
    fs::path dir_;
};

TEST_F(SynthTool, BadRecipesFailNamingTheLine) {
    struct Case {
        const char* recipe;
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"length 1\ntone sine 440 dur 0.5\ntone wobble 440\n", ":3:", "wobble"},
        {"tone sine Z9 dur 0.5\n", ":1:", "Z9"},
        {"tone sine 440 dur -1\n", ":1:", "duration"},
        {"tone sine 440 dur 0.5 grain 2\n", ":1:", "grain"},
        {"tempo 120\nbars 1\ndrums kick x..q\n", ":3:", "pattern"},
        {"drums kick x...\n", ":1:", "bars"},
        {"notes C5/4\n", ":1:", "track"},
        {"tempo 120\ntrack sine\nnotes C5/0\n", ":3:", "C5/0"},
        {"tone sine 440 repeat 3\n", ":1:", "every"},
        {"# nothing but a comment\n", ":1:", "no sound"},
        {"length 0.00001\ntone sine 440 dur 0.00001\n", ":2:", "shorter than one sample"},
        {"length 100000\ntone sine 440\n", ":2:", "longer than"},
        {"samplerate 4000\ntone sine 440\n", ":1:", "samplerate"},
        {"samplerate 16000.5\ntone sine 440\n", ":1:", "samplerate"},
        // Above half the clip's rate a tone would fold back as a wrong pitch: refused, naming both.
        {"samplerate 16000\ntone sine 440 dur 0.5\ntone sine 9000 dur 0.5\n", ":3:", "16000 Hz"},
        {"samplerate 16000\ntempo 120\ntrack square\nnotes C5/4 C9/4\n", ":3:", "16000 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        fs::path out = dir_ / "bad.wav";
        ToolRun r = render(c.recipe, out);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
    ToolRun missing = run("render " + (dir_ / "absent.txt").string() + " " + (dir_ / "x.wav").string());
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("absent.txt"), std::string::npos) << missing.err;
    fs::path recipe = write("ok.txt", "tone sine 440\n");
    for (const char* flags : {"--rate 5", "--rate 16k", "--rate", "--level -10"}) {
        SCOPED_TRACE(flags);
        ToolRun r = run("render " + recipe.string() + " " + (dir_ / "x.wav").string() + " " + flags);
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(fs::exists(dir_ / "x.wav"));
    }
}

TEST_F(SynthTool, SameRecipeGivesTheSameBytes) {
    const char* recipe =
        "length 1\nnoise pink dur 0.8 lowpass 2000 to 300 adsr 0.1 0.1 0.5 0.2\ncrackle dur 1 rate 40\n"
        "tone saw A3 to A4 dur 0.5 detune 10 vibrato 5 0.5\n";
    ASSERT_EQ(render(recipe, dir_ / "a.wav").status, 0);
    ASSERT_EQ(render(recipe, dir_ / "b.wav").status, 0);
    std::ifstream a(dir_ / "a.wav", std::ios::binary), b(dir_ / "b.wav", std::ios::binary);
    std::string sa((std::istreambuf_iterator<char>(a)), {}), sb((std::istreambuf_iterator<char>(b)), {});
    EXPECT_FALSE(sa.empty());
    EXPECT_EQ(sa, sb);
}

// Pitch from rising zero crossings: enough for a pure tone.
double pitchOf(const std::vector<double>& s, int rate) {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * double(rate) / double(last - first) : 0;
}

TEST_F(SynthTool, RendersThePitchLengthRateAndLevelAskedFor) {
    struct Case {
        const char* recipe;
        const char* flags;
        double hz;
        double seconds;
        int rate;
    };
    const Case cases[] = {
        {"tone sine A4 dur 1\n", "", 440.0, 1.0, 22050},
        {"tone sine 1000 dur 0.5\n", "", 1000.0, 0.5, 22050},
        {"tempo 120\ntrack sine\nnotes C5/2 r/2\n", "", 523.25, 0.9, 22050},  // a half note, legato 0.9
        {"length 2\ntone sine E3 dur 1.5\n", "", 164.81, 2.0, 22050},
        // The folder's rate applies unless the recipe names its own.
        {"tone sine 1000 dur 0.5\n", "--rate 16000", 1000.0, 0.5, 16000},
        {"samplerate 16000\ntone sine 7000 dur 0.5\n", "", 7000.0, 0.5, 16000},
        {"samplerate 22050\ntone sine A4 dur 1\n", "--rate 16000", 440.0, 1.0, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recipe) + c.flags);
        fs::path out = dir_ / "t.wav";
        ASSERT_EQ(
            run("render " + write("r.txt", c.recipe).string() + " " + out.string() + " " + c.flags).status,
            0);
        TestWav w = TestWav::load(out.string());
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.rate, c.rate);
        EXPECT_NEAR(double(w.samples.size()) / w.rate, c.seconds, 0.002);
        EXPECT_NEAR(pitchOf(w.samples, w.rate), c.hz, c.hz * 0.005);
        double peak = 0;
        for (double v : w.samples) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.9);
    }
}

TEST_F(SynthTool, LoudTransientsAreLimitedBelowFullScale) {
    // A near-silent bed with one loud hit: reaching the whole-clip RMS target needs far more gain than the
    // hit can take, so the limiter must hold it under the ceiling.
    fs::path out = dir_ / "hit.wav";
    ASSERT_EQ(render("length 3\nnoise white dur 3 gain 0.01\nkick at 1 gain 1\n", out).status, 0);
    TestWav w = TestWav::load(out.string());
    ASSERT_TRUE(w.ok) << w.error;
    double peak = 0;
    for (double v : w.samples) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, std::pow(10.0, -1.0 / 20.0));
    EXPECT_GT(peak, 0.8);
}

TEST_F(SynthTool, LoopsWrapTheirTailToTheStart) {
    // A note that rings past the end of a one-bar loop must be heard at the start, not cut off.
    fs::path out = dir_ / "loop.wav";
    ASSERT_EQ(render("tempo 120\nbars 1\nloop\ntone sine 440 at 1.9 dur 0.4 adsr 0.01 0 1 0.1\n", out).status,
              0);
    TestWav w = TestWav::load(out.string());
    ASSERT_TRUE(w.ok) << w.error;
    ASSERT_EQ(w.samples.size(), 44100u);
    double early = 0;
    for (size_t i = 0; i < 2205; ++i) early = std::max(early, std::abs(w.samples[i]));
    EXPECT_GT(early, 0.1) << "the tail did not wrap";
    EXPECT_LT(std::abs(w.samples.front() - w.samples.back()), 0.2);
}

// Power of one frequency (Goertzel), as a mean square amplitude.
double powerAt(const std::vector<double>& s, int rate, double hz) {
    double k = 2 * std::cos(2 * std::numbers::pi * hz / rate), a = 0, b = 0;
    for (double v : s) {
        double c = v + k * a - b;
        b = a;
        a = c;
    }
    double p = a * a + b * b - k * a * b;
    return 2 * p / (double(s.size()) * double(s.size()));
}

TEST_F(SynthTool, NormaliseLowPassesBeforeItResamples) {
    // A recorded-like clip at 22050 Hz: a 1000 Hz tone the new rate holds and a 9500 Hz one it cannot.
    // Dropping or interpolating samples would fold the 9500 Hz tone back to 6500 Hz; a proper low-pass
    // first removes it.
    fs::path raw = dir_ / "raw.wav", out = dir_ / "out.wav";
    ASSERT_EQ(render("tone sine 1000 dur 1 gain 0.3 adsr 0.01 0 1 0.01\n"
                     "tone sine 9500 dur 1 gain 0.3 adsr 0.01 0 1 0.01\n",
                     raw)
                  .status,
              0);
    ToolRun r = run("normalise " + raw.string() + " " + out.string() + " --rate 16000");
    ASSERT_EQ(r.status, 0) << r.err;
    TestWav w = TestWav::load(out.string());
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.rate, 16000);
    EXPECT_NEAR(double(w.samples.size()) / w.rate, 1.0, 0.01);
    double kept = powerAt(w.samples, w.rate, 1000), alias = powerAt(w.samples, w.rate, 6500);
    EXPECT_GT(10 * std::log10(kept / alias), 60.0) << "the 9500 Hz tone folded back";
    double peak = 0;
    for (double v : w.samples) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, std::pow(10.0, -1.0 / 20.0));
    // All that is left is the 1000 Hz tone, so the whole-clip level lands on the target.
    EXPECT_NEAR(10 * std::log10(kept), -18.0, 0.5);
}

TEST_F(SynthTool, NormaliseShortensLongPausesBetweenSoundsOnly) {
    // Three 0.3 s tones: a 1.5 s pause, then a 0.2 s one. With --max-pause 0.4 the long pause keeps 0.4 s
    // of its silence and the short one stays whole; the three tones are all there, at their pitches.
    fs::path raw = dir_ / "raw.wav", out = dir_ / "out.wav";
    ASSERT_EQ(render("tone sine 400 at 0 dur 0.3 gain 0.3\n"
                     "tone sine 800 at 1.8 dur 0.3 gain 0.3\n"
                     "tone sine 1200 at 2.3 dur 0.3 gain 0.3\n",
                     raw)
                  .status,
              0);
    ToolRun r = run("normalise " + raw.string() + " " + out.string() + " --max-pause 0.4");
    ASSERT_EQ(r.status, 0) << r.err;
    TestWav w = TestWav::load(out.string());
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_NEAR(double(w.samples.size()) / w.rate, 0.3 + 0.4 + 0.3 + 0.2 + 0.3, 0.06);
    auto part = [&](double from, double to) {
        return std::vector<double>(w.samples.begin() + std::ptrdiff_t(from * w.rate),
                                   w.samples.begin() + std::ptrdiff_t(to * w.rate));
    };
    for (auto [from, hz] : {std::pair{0.05, 400.0}, {0.75, 800.0}, {1.25, 1200.0}}) {
        SCOPED_TRACE(hz);
        std::vector<double> tone = part(from, from + 0.2);
        EXPECT_GT(10 * std::log10(powerAt(tone, w.rate, hz) / powerAt(tone, w.rate, hz * 1.5)), 30.0);
    }
    // Out-of-range pauses are refused with the flag named.
    r = run("normalise " + raw.string() + " " + out.string() + " --max-pause 0");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("--max-pause"), std::string::npos) << r.err;
}

TEST_F(SynthTool, NormaliseRejectsWhatItCannotRead) {
    fs::path junk = write("junk.wav", "not a wav file at all, just text");
    ToolRun r = run("normalise " + junk.string() + " " + (dir_ / "out.wav").string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("junk.wav"), std::string::npos) << r.err;
}

}  // namespace

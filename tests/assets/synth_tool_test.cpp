// The synthesiser as the build runs it: bad recipes stop the build with a message that names the line, the
// same recipe always gives the same bytes, and what it renders has the pitch, length and level asked for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

TEST_F(SynthTool, RendersThePitchLengthAndLevelAskedFor) {
    struct Case {
        const char* recipe;
        double hz;
        double seconds;
    };
    const Case cases[] = {
        {"tone sine A4 dur 1\n", 440.0, 1.0},
        {"tone sine 1000 dur 0.5\n", 1000.0, 0.5},
        {"tempo 120\ntrack sine\nnotes C5/2 r/2\n", 523.25, 0.9},  // a half note at 120 bpm, legato 0.9
        {"length 2\ntone sine E3 dur 1.5\n", 164.81, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        fs::path out = dir_ / "t.wav";
        ASSERT_EQ(render(c.recipe, out).status, 0);
        TestWav w = TestWav::load(out.string());
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.rate, 22050);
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

TEST_F(SynthTool, NormaliseRejectsWhatItCannotRead) {
    fs::path junk = write("junk.wav", "not a wav file at all, just text");
    ToolRun r = run("normalise " + junk.string() + " " + (dir_ / "out.wav").string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("junk.wav"), std::string::npos) << r.err;
}

}  // namespace

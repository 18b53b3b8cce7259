// The game's exit status tells a caller what happened: 2 nothing ran (bad options, script, folders or
// assets), 1 the run started and failed (a check, a write that did not land), 0 it passed. Each
// failure is one line on stderr, and what it echoes of the input is escaped and cut.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenarios/game_run.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string err;
};

class GameRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = scenarios::freshFolder("exit");
        std::ofstream(dir_ / "pass.txt") << "wait 0.1\n";
        std::ofstream(dir_ / "fail.txt") << "expect scene 0\n";
        std::ofstream(dir_ / "bad_line.txt") << "wait soon\n";
        std::ofstream(dir_ / "shot_full.txt") << "screenshot /dev/full\n";
        std::ofstream(dir_ / "a_file") << "x";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string script(const char* name) const { return (dir_ / name).string(); }

    // The real binary on the showcase scene, headless, with `args` after the usual ones.
    Outcome play(const std::string& args) const {
        const fs::path err = dir_ / "err.txt";
        const int status = scenarios::runBinary(scenarios::headlessOver(dir_ / "data") + " --scene 4 " +
                                                args + " > /dev/null 2> '" + err.string() + "'");
        return {status, scenarios::readAll(err)};
    }

    fs::path dir_;
};

TEST_F(GameRun, ExitStatusSaysWhetherItStartedAndWhetherItPassed) {
    struct Case {
        std::string args;
        int status;
        const char* says;  // a part of the one line on stderr ("" for a run that passed)
    };
    const Case cases[] = {
        {"--script " + script("pass.txt"), 0, ""},
        {"--script " + script("pass.txt") + " --fly", 2, "unknown option \"--fly\""},
        {"--script " + script("pass.txt") + " --fps 0", 2, "--fps wants a number"},
        {"--script " + script("pass.txt") + " --scene 19", 2, "--scene 19: there is no scene"},
        {"--script " + script("pass.txt") + " --lang xx", 2, "--lang wants en, de, es, fr or it"},
        {"--script " + script("pass.txt") + " --lang fr", 0, ""},
        {"--script " + script("missing.txt"), 2, "cannot read the script"},
        {"--script " + dir_.string(), 2, "cannot read the script"},
        {"--script " + script("bad_line.txt"), 2, "line 1: wait wants a number of seconds"},
        {"--script " + script("pass.txt") + " --assets " + (dir_ / "none").string(), 2,
         "missing asset manifest"},
        {"--script " + script("pass.txt") + " --data-dir " + script("a_file"), 2, "cannot make the folder"},
        {"--script " + script("pass.txt") + " --trace " + (dir_ / "no/such/folder.jsonl").string(), 2,
         "cannot write the trace file"},
        {"--script " + script("fail.txt"), 1, "line 1: scene 4 is open"},
        {"--script " + script("shot_full.txt"), 1, "cannot write /dev/full"},
        {"--script " + script("pass.txt") + " --trace /dev/full", 1,
         "the trace file /dev/full is incomplete"},
    };
    for (const Case& c : cases) {
        const Outcome o = play(c.args);
        EXPECT_EQ(o.status, c.status) << c.args << "\n" << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << "\n" << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), c.status == 0 ? 0 : 1) << c.args << "\n"
                                                                                       << o.err;
    }
}

// A terminal shown an escape sequence obeys it; a huge line buries everything else.
TEST_F(GameRun, EchoedInputIsEscapedAndCut) {
    const std::string longName(100000, 'n');
    std::ofstream(dir_ / "controls.txt") << "wait 0.1\ntap \"Bad\x1b[2JName\"\n";
    std::ofstream(dir_ / "long.txt") << "wait " << longName << "\n";
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"--script " + script("pass.txt") + " \"$(printf '%b' '--\\033[31mred')\"",
         "unknown option \"--\\x1b[31mred\""},
        {"--script " + script("controls.txt"), "no object named \"Bad\\x1b[2JName\""},
        {"--script " + script("long.txt"), "wait wants a number of seconds: \"wait nnn"},
        {"--script " + script("pass.txt") + " --seed " + longName, "--seed wants a whole number, not \"nnn"},
    };
    for (const Case& c : cases) {
        const Outcome o = play(c.args);
        EXPECT_NE(o.status, 0) << c.args.substr(0, 300);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err.substr(0, 300);
        EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err.substr(0, 300);
        EXPECT_LT(o.err.size(), 400u) << o.err.substr(0, 300);
    }
}

}  // namespace

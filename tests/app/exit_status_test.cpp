// The game's exit status tells a caller what happened: 2 nothing ran (bad options, script, folders or
// assets), 1 the run started and failed (a check, a write that did not land), 0 it passed. Each
// failure is one line on stderr, and what it echoes of the input is escaped and cut.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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
        ::mkfifo((dir_ / "pipe.txt").c_str(), 0644);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string script(const char* name) const { return (dir_ / name).string(); }

    // The real binary on the showcase scene, headless, with `args` after the usual ones; a run that
    // hangs is ended, and fails.
    Outcome play(const std::string& args) const {
        const fs::path err = dir_ / "err.txt";
        const int status = scenarios::runBinary(scenarios::headlessOver(dir_ / "data") + " --scene 4 " +
                                                    args + " > /dev/null 2> '" + err.string() + "'",
                                                "timeout 30 ");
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
        {"--script " + script("pipe.txt"), 2, "cannot read the script"},
        {"--script " + script("bad_line.txt"), 2, "line 1: wait wants a number of seconds"},
        {"--script " + script("pass.txt") + " --assets " + (dir_ / "none").string(), 2,
         "missing asset manifest"},
        {"--script " + script("pass.txt") + " --assets ''", 2, "--assets needs a folder"},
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

// A start in a window where there is no display says so in one line, before the sound library can
// complain of a missing sound card: with the test's driver that shows nothing, and with the drivers
// a desktop would have and nothing for them to open.
TEST_F(GameRun, AWindowWithoutADisplayIsOneLine) {
    for (const char* drivers : {"dummy", "x11,wayland,offscreen"}) {
        SCOPED_TRACE(drivers);
        const fs::path err = dir_ / "err.txt";
        const int status = scenarios::runBinary(
            "--assets '" RS_ASSETS_DIR "' --data-dir '" + (dir_ / "data").string() + "' > /dev/null 2> '" +
                err.string() + "'",
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u ALSOFT_DRIVERS SDL_VIDEODRIVER=" +
                std::string(drivers) + " timeout 10 ");
        const std::string said = scenarios::readAll(err);
        EXPECT_EQ(status, 2) << said;
        EXPECT_NE(said.find("there is no display"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// Whatever stands in the place of the manifest or of an asset (a folder, a pipe nobody writes, a link
// to an endless device, a file the game may not read), the start stops at once with one line naming
// that file. The asset folder is the built one as links, file by file, one of them replaced.
TEST_F(GameRun, AnythingButAReadableFileInTheAssetFolderStopsTheStartNamingIt) {
    const fs::path built = RS_ASSETS_DIR;
    const fs::path assets = dir_ / "assets";
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(built)) {
        const fs::path in = assets / fs::relative(e.path(), built);
        if (e.is_directory()) {
            fs::create_directories(in);
        } else {
            fs::create_symlink(e.path(), in);
        }
    }
    // The first asset of each kind the game reads at its start.
    std::istringstream manifest(scenarios::readAll(built / "manifest.txt"));
    std::string picture, sound, font;
    for (std::string kind, name, path, rest;
         manifest >> kind >> name >> path && std::getline(manifest, rest);) {
        for (auto [want, first] : {std::pair{"sprite", &picture}, {"sound", &sound}, {"font", &font}}) {
            if (kind == want && first->empty()) *first = path;
        }
    }
    ASSERT_FALSE(picture.empty() || sound.empty() || font.empty());

    // Root reads a file of mode 000; without its power to pass over permissions it cannot.
    std::string unreadableAs;
    const char* unreadableSkipped = nullptr;
    if (::geteuid() == 0) {
        unreadableAs = "setpriv --bounding-set=-dac_override,-dac_read_search ";
        std::ofstream(dir_ / "closed") << "x";
        fs::permissions(dir_ / "closed", fs::perms::none);
        const std::string probe =
            unreadableAs + "head -c1 '" + (dir_ / "closed").string() + "' >/dev/null 2>&1";
        if (std::system((unreadableAs + "true").c_str()) != 0 || std::system(probe.c_str()) == 0)
            unreadableSkipped = "running as root, and setpriv cannot take away root's reading of any file";
    }
    enum class Form { Folder, Pipe, LinkToADevice, Unreadable };
    const struct {
        const char* what;
        Form form;
        const char* says;
    } forms[] = {
        {"a folder", Form::Folder, "it is a folder, not a file"},
        {"a pipe", Form::Pipe, "it is a pipe, not a file"},
        {"a link to /dev/zero", Form::LinkToADevice, "it is a device, not a file"},
        {"a file it may not read", Form::Unreadable, "Permission denied"},
    };
    for (const std::string& rel : {std::string("manifest.txt"), picture, sound, font}) {
        for (const auto& f : forms) {
            SCOPED_TRACE(std::string(f.what) + " as " + rel);
            if (f.form == Form::Unreadable && unreadableSkipped) {
                std::printf("[ SKIPPED  ] %s as %s: %s\n", f.what, rel.c_str(), unreadableSkipped);
                continue;
            }
            const fs::path in = assets / rel;
            fs::remove(in);
            switch (f.form) {
                case Form::Folder:
                    fs::create_directory(in);
                    break;
                case Form::Pipe:
                    ASSERT_EQ(::mkfifo(in.c_str(), 0644), 0);
                    break;
                case Form::LinkToADevice:
                    fs::create_symlink("/dev/zero", in);
                    break;
                case Form::Unreadable:
                    fs::copy_file(built / rel, in);
                    fs::permissions(in, fs::perms::none);
                    break;
            }
            const fs::path err = dir_ / "err.txt";
            // A start that hangs is ended, and fails.
            const int status = scenarios::runBinary(
                "--headless --assets '" + assets.string() + "' --data-dir '" + (dir_ / "data").string() +
                    "' --script '" + script("pass.txt") + "' > /dev/null 2> '" + err.string() + "'",
                "timeout 10 " + (f.form == Form::Unreadable ? unreadableAs : std::string()));
            const std::string said = scenarios::readAll(err);
            EXPECT_EQ(status, 2) << said;
            EXPECT_NE(said.find(in.string()), std::string::npos) << said;
            EXPECT_NE(said.find(f.says), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            fs::remove_all(in);
            fs::create_symlink(built / rel, in);
        }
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

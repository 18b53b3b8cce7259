// The one-finger child as the command line runs it: a mission played to its end with its game time, a
// free play for a number of seconds, and bad values refused before anything starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenarios/game_run.h"

namespace {

namespace fs = std::filesystem;

TEST(ChildRun, PlaysToTheEndOrRefusesWhatItCannotPlay) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"--child pony --fps 30", 0, "child: pony finished in "},
        // Free play starts at the main menu.
        {"--child 12 --fps 30", 0, "child: 12 at 1280x720: scenes 0 "},
        {"--child nowhere", 2, "--child wants a mission (fire-house, fire-office, police-bank"},
        {"--child 0", 2, "--child wants a mission"},
        {"--child -3", 2, "or a number of seconds, not \"-3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const fs::path work = scenarios::freshFolder("child");
        const scenarios::Played r = scenarios::runGame(work, c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        fs::remove_all(work);
    }
}

}  // namespace

// The shipped monkey as the command line runs it: what it reports, what fails it, and the watchdog
// that turns a frame that never ends into a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "scenarios/game_run.h"
#include "watchdog.h"

namespace {

namespace fs = std::filesystem;

TEST(MonkeyRun, ReportsEachStartAndFailsOnlyOnASceneItNeverLeft) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        // The loading scene leaves on its own within its 3 s.
        {"--monkey 30 --scene 7 --fps 30", 0, "scene 7: left at event "},
        // The showcase has no way out by design.
        {"--monkey 3 --scene 4 --fps 30", 0, "scene 4: never left"},
        // One event is too few to leave the catch results.
        {"--monkey 1 --scene 3 --fps 30", 1, "could not leave scene(s) 3 within 1 events"},
        {"--monkey 0", 2, "--monkey wants a number of events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const fs::path work = scenarios::freshFolder("monkey");
        const scenarios::Played r = scenarios::runGame(work, c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        if (c.status != 2) {
            EXPECT_NE(r.output.find("monkey: "), std::string::npos) << r.output;
        }
        fs::remove_all(work);
    }
}

TEST(Watchdog, EndsTheProcessWhenTheBeatStops) {
    EXPECT_EXIT(
        {
            Watchdog dog(0.3, [] { std::fprintf(stderr, "in the test\n"); });
            std::this_thread::sleep_for(std::chrono::seconds(3));
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "hang: a frame has run for more than 0.3 s; in the test");
}

TEST(Watchdog, LeavesABeatingThreadAlone) {
    Watchdog dog(0.5, [] {});
    for (int i = 0; i < 20; ++i) {
        dog.beat();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    SUCCEED();
}

}  // namespace

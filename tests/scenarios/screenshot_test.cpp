#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game_run.h"

// Headless runs skip drawing the frames nobody sees; a screenshot must still show exactly the frame
// it asks for. Each case plays the same script twice, drawing every frame and drawing only the
// screenshot, and the two pictures must be the same file byte for byte.
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    const char* args;
    const char* script;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SkippedFrames : public testing::TestWithParam<Case> {};

TEST_P(SkippedFrames, DoNotChangeTheScreenshot) {
    const Case& c = GetParam();
    fs::path work = scenarios::freshFolder("shot-" + std::string(c.name));
    std::ofstream(work / "play.txt") << c.script;
    std::string pictures[2];
    for (int drawEvery : {1, 0}) {
        fs::path dir = work / ("every" + std::to_string(drawEvery));
        fs::create_directories(dir);
        const scenarios::Played r = scenarios::runGame(
            dir, "--script ../play.txt --draw-every " + std::to_string(drawEvery) + " " + c.args);
        ASSERT_EQ(r.status, 0) << r.output;
        pictures[drawEvery] = scenarios::readAll(dir / "shot.png");
        ASSERT_FALSE(pictures[drawEvery].empty());
    }
    EXPECT_TRUE(pictures[0] == pictures[1])
        << "the screenshot differs when the frames before it were not drawn; see " << work;
    if (!HasFailure()) fs::remove_all(work);
}

const Case kCases[] = {
    // Particles, masks, the sky and the interface over the action.
    {"FireSpraying", "--scene 6",
     "wait 18.5\npress Throttle\nuntil active handlevel1 within 90\ntap 640 360\nwait 9\n"
     "press Flame_0_0|House/house_floor_0\nwait 0.4\nscreenshot shot.png\n"},
    {"MainMenu", "--scene 0", "wait 2.5\nscreenshot shot.png\n"},
    {"WashFoam", "--scene 16",
     "until active indifoam within 6\ndrag foamer to fire_truck/dirtSpots/spot_3 over 2\nwait 0.3\n"
     "screenshot shot.png\n"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SkippedFrames, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace

// The pointer commands at pixel positions (press, release, drag between any mix of names and pixels)
// and names that hold blanks, written in double quotes anywhere in a word.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scenarios/game_run.h"
#include "script.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptPixels, ParsesPointerCommandsAtPixelsAndQuotedNames) {
    struct Case {
        const char* line;
        Script::Op op;
        std::vector<std::string> words;
        bool from;  // the start is in pixels
        double x, y;
        bool to;  // a drag's end is in pixels
        double endX, endY;
        double over;
    };
    using Op = Script::Op;
    const Case cases[] = {
        {"press 10 20.5", Op::Press, {}, true, 10, 20.5, false, 0, 0, 0.5},
        {"release -1 7", Op::Release, {}, true, -1, 7, false, 0, 0, 0.5},
        {"press Gas", Op::Press, {"Gas"}, false, 0, 0, false, 0, 0, 0.5},
        {"drag 1 2 to 3 4", Op::Drag, {"", ""}, true, 1, 2, true, 3, 4, 0.5},
        {"drag 1 2 to 3 4 over 2", Op::Drag, {"", ""}, true, 1, 2, true, 3, 4, 2},
        {"drag Part to 3 4", Op::Drag, {"Part", ""}, false, 0, 0, true, 3, 4, 0.5},
        {"drag 1 2 to Slot over 0", Op::Drag, {"", "Slot"}, true, 1, 2, false, 0, 0, 0},
        {"drag A to B", Op::Drag, {"A", "B"}, false, 0, 0, false, 0, 0, 0.5},
        {"tap \"Main Camera/Hills\"", Op::Tap, {"Main Camera/Hills"}, false, 0, 0, false, 0, 0, 0.5},
        {"tap \"Main Camera\"/Hills|play",
         Op::Tap,
         {"Main Camera/Hills|play"},
         false,
         0,
         0,
         false,
         0,
         0,
         0.5},
        {"press Canvas/\"Big Button\"", Op::Press, {"Canvas/Big Button"}, false, 0, 0, false, 0, 0, 0.5},
        {"drag \"Part #1\" to \"Slot A\" # a comment",
         Op::Drag,
         {"Part #1", "Slot A"},
         false,
         0,
         0,
         false,
         0,
         0,
         0.5},
        // A number in quotes is still a position: quotes only keep blanks.
        {"press \"10\" 20", Op::Press, {}, true, 10, 20, false, 0, 0, 0.5},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = Script::parse(c.line, error);
        ASSERT_TRUE(s) << c.line << ": " << error;
        ASSERT_EQ(s->commands().size(), 1u) << c.line;
        const Script::Command& cmd = s->commands()[0];
        EXPECT_EQ(cmd.op, c.op) << c.line;
        EXPECT_EQ(cmd.words, c.words) << c.line;
        EXPECT_EQ(cmd.hasPoint, c.from) << c.line;
        EXPECT_EQ(cmd.hasEndPoint, c.to) << c.line;
        if (c.from) {
            EXPECT_EQ(std::make_pair(cmd.number, cmd.number2), std::make_pair(c.x, c.y)) << c.line;
        }
        if (c.to) {
            EXPECT_EQ(std::make_pair(cmd.endX, cmd.endY), std::make_pair(c.endX, c.endY)) << c.line;
        }
        EXPECT_EQ(cmd.over, c.over) << c.line;
    }
}

TEST(ScriptPixels, RefusesHalfPositionsAndMissingEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"press", "press wants one NAME or X Y"},
        {"press 10 20 30", "press wants one NAME or X Y"},
        {"tap 10", "tap wants NAME or X Y"},
        {"release 10 x", "release wants one NAME or X Y"},
        {"drag 10 to B", "drag wants 'NAME to NAME [over S]'"},
        {"drag A to 10", "drag wants 'NAME to NAME [over S]'"},
        {"drag A to", "drag wants 'NAME to NAME [over S]'"},
        {"drag A B to C", "drag wants 'NAME to NAME [over S]'"},
        {"drag 1 2 to 3 4 over", "drag wants 'NAME to NAME [over S]'"},
        {"drag 1 2 to 3 4 over -1", "over wants a number of seconds"},
        {"tap \"Main Camera/Hills", "a quote is not closed"},
    };
    for (auto [line, mentions] : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(line, error)) << line;
        EXPECT_NE(error.find(mentions), std::string::npos) << line << ": " << error;
    }
}

// The real game on the showcase: a press and release at the play button's pixels is its click, and a
// drag between pixels carries the lock (an interface item that follows the finger) away from home.
class PixelPlay : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = scenarios::freshFolder("pixels"); }
    void TearDown() override { fs::remove_all(dir_); }

    int play(const std::string& scene, const std::string& text) const {
        std::ofstream(dir_ / "s.txt") << text;
        return scenarios::runBinary(scenarios::headlessOver(dir_ / "data") + " --scene " + scene +
                                    " --script '" + (dir_ / "s.txt").string() + "' > /dev/null 2>&1");
    }
    // The x of the lock's position in the dump the script wrote.
    double lockX() const {
        std::ifstream in(dir_ / "objects.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("\"name\":\"MoveThingsItem\"") == std::string::npos) continue;
            const size_t at = line.find("\"position\":[");
            return at == std::string::npos ? -1e9 : std::atof(line.c_str() + at + 12);
        }
        return -1e9;
    }

    fs::path dir_;
};

TEST_F(PixelPlay, PressesAndDragsAtPixelsReachTheObjectThere) {
    struct Case {
        const char* what;
        const char* pointer;  // the commands under test
        bool starShown;       // the play button was clicked
        bool lockMoved;       // the lock left home, to the right
    };
    const Case cases[] = {
        {"click on the button", "press 240 527\nwait 0.1\nrelease 240 527\n", true, false},
        {"click on the sky", "press 640 200\nwait 0.1\nrelease 640 200\n", false, false},
        {"drag of the lock", "drag 640 507 to 1000 250 over 0.5\n", false, true},
        {"drag from the sky", "drag 640 200 to 1000 250 over 0.5\n", false, false},
        {"drag from the lock to a named object", "drag 640 507 to TimeStop over 0.5\n", false, true},
        // The lock's collider is in canvas units: the name is found where the lock is drawn.
        {"drag of the lock by its name", "drag MoveThingsItem to TimeStop over 0.5\n", false, true},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("wait 0.2\n") + c.pointer + "expect active ShowcaseStar " +
                                 (c.starShown ? "yes" : "no") + "\ndump " +
                                 (dir_ / "objects.jsonl").string() + "\n";
        EXPECT_EQ(play("4", text), 0) << c.what;
        const double x = lockX();
        EXPECT_NE(x, -1e9) << c.what;
        EXPECT_EQ(x > 50, c.lockMoved) << c.what << ": the lock is at x " << x;
    }
}

TEST_F(PixelPlay, QuotedNamesReachObjectsWithBlanks) {
    EXPECT_EQ(
        play("6",
             "wait 0.2\nexpect active \"Main Camera/Hills\" yes\n"
             "expect active Nobody|\"Main Camera\"/Hills yes\nexpect active \"Main Camera/Nothing\" no\n"),
        0);
}

}  // namespace

/*
 * Checks the event log on disk against the events held in memory. One test writes events from two
 * runs into the same folder and compares the file line by line; the other puts something in the
 * file's way, sends three events and looks at what became of the file, the obstacle and the error
 * output. Both work in a temporary folder named by process id, cleared before use and removed at
 * the end.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(Analytics, EventsAreAppendedAsJsonLinesAndRecorded) {
    const fs::path dir = fs::temp_directory_path() / ("rs_analytics_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The block ends the first run before the second one opens the same folder.
        Analytics a(dir.string());
        a.initialize();
        a.progression(ProgressionStatus::Start, "FireTruck", "House");
        a.progression(ProgressionStatus::Complete, "Police", "Bank", "Run");
        // An empty name ends the list, so the name after it is dropped and the line holds Heli
        // alone.
        a.progression(ProgressionStatus::Fail, "Heli", "", "ignored");
        a.progression(ProgressionStatus::Start, "quote\"back\\slash\n");
        testing::internal::CaptureStderr();
        // An event with an empty first name is refused with a message, so four of the five calls
        // are recorded.
        a.progression(ProgressionStatus::Start, "");
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
        EXPECT_EQ(a.events().size(), 4u);
        EXPECT_TRUE(a.sent({"Police", "Bank", "Run"}));
        EXPECT_TRUE(a.sent({"Heli"}));
        // The whole list of names has to match: Police, Bank is the start of a sent event but was
        // not sent itself.
        EXPECT_FALSE(a.sent({"Police", "Bank"}));
    }
    {
        Analytics again(dir.string());  // a later run appends
        again.progression(ProgressionStatus::Start, "Boat");
    }
    std::ifstream in(dir / "events.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const std::vector<std::string> want = {
        R"({"t":0.000,"status":"Start","names":["FireTruck","House"]})",
        R"({"t":0.000,"status":"Complete","names":["Police","Bank","Run"]})",
        R"({"t":0.000,"status":"Fail","names":["Heli"]})",
        R"({"t":0.000,"status":"Start","names":["quote\"back\\slash\u000a"]})",
        R"({"t":0.000,"status":"Start","names":["Boat"]})",
    };
    EXPECT_EQ(lines, want);
    // Exactly the three fields: no id, device, user or wall-clock field can sneak in.
    const std::regex shape(R"re(^\{"t":[0-9.]+,"status":"(Start|Complete|Fail)","names":\[.*\]\}$)re");
    for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, shape)) << l;
    fs::remove_all(dir);
}

// Whatever stands at events.jsonl (a folder, a pipe, a link out of the folder) is set aside and the
// events go on into a file of their own, as the stored settings do: nothing is written through the
// link, nothing put there is lost, nothing is said. A folder gone from under the game costs the file,
// said once, and play goes on with the events in memory.
TEST(Analytics, NothingAtTheEventsFileStopsPlayOrIsWrittenThrough) {
    const fs::path dir = fs::temp_directory_path() / ("rs_analytics_aside_" + std::to_string(getpid()));
    // Beside the folder and not in it, so clearing the folder between cases leaves this file
    // alone.
    const fs::path outside = dir.string() + "_outside";
    const fs::path file = dir / "events.jsonl";
    enum class Form { Folder, Pipe, Link, FolderGone };
    const struct {
        const char* what;
        Form form;
    } cases[] = {
        {"a folder", Form::Folder},
        {"a pipe", Form::Pipe},
        {"a link out of the folder", Form::Link},
        {"the data folder gone", Form::FolderGone},
    };
    // SIGALRM ends the process by default, so a blocked open fails the run after a minute and does
    // not hang it.
    alarm(60);  // a pipe opened the wrong way blocks for good
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(outside) << "not the game's";
        switch (c.form) {
            case Form::Folder:
                fs::create_directories(file);
                std::ofstream(file / "kept.txt") << "mine";
                break;
            case Form::Pipe:
                ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
                break;
            case Form::Link:
                fs::create_symlink(outside, file);
                break;
            case Form::FolderGone:
                break;
        }
        Analytics a(dir.string());
        // Taken away after construction, so that the failure comes when the events are appended.
        if (c.form == Form::FolderGone) fs::remove_all(dir);
        testing::internal::CaptureStderr();
        // The first event meets the obstacle; the two after it show that writing goes on in the
        // new file or, with the folder gone, that the failure is not reported again.
        for (const char* name : {"Hub", "FireTruck", "Boat"}) a.progression(ProgressionStatus::Start, name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(a.events().size(), 3u);
        std::ifstream stillOutside(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stillOutside), {}), "not the game's");
        if (c.form == Form::FolderGone) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("cannot append to " + file.string()), std::string::npos) << err;
            continue;
        }
        EXPECT_EQ(err, "");
        std::ifstream in(file);
        std::stringstream lines;
        lines << in.rdbuf();
        EXPECT_EQ(lines.str(), R"({"t":0.000,"status":"Start","names":["Hub"]})"
                               "\n"
                               R"({"t":0.000,"status":"Start","names":["FireTruck"]})"
                               "\n"
                               R"({"t":0.000,"status":"Start","names":["Boat"]})"
                               "\n");
        // symlink_status looks at the link itself, where status would follow it and report the
        // plain file outside. The folder is emptied before each case, so the number is 1 each
        // time.
        const fs::file_status aside = fs::symlink_status(dir / "events.jsonl.aside-1");
        EXPECT_EQ(aside.type(), c.form == Form::Folder ? fs::file_type::directory
                                : c.form == Form::Pipe ? fs::file_type::fifo
                                                       : fs::file_type::symlink);
        if (c.form == Form::Folder) {
            std::ifstream kept(dir / "events.jsonl.aside-1" / "kept.txt");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
        }
    }
    // A pending alarm would outlive this test and could end the process in the middle of a later
    // one.
    alarm(0);
    fs::remove_all(dir);
    fs::remove(outside);
}

}  // namespace
}  // namespace eng

/*
 * Checks that progression events are kept in memory and written to events.jsonl, one JSON object a
 * line, and that a second Analytics on the same folder adds to the file. Each instance has its own
 * block, so it is gone before the next one starts and before the file is read.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(Analytics, EventsAreAppendedAsJsonLinesAndRecorded) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("rs_analytics_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        Analytics a(dir.string());
        a.initialize();
        a.progression(ProgressionStatus::Start, "FireTruck", "House");
        a.progression(ProgressionStatus::Complete, "Police", "Bank", "Run");
        // An empty name ends the list, so the name after it is dropped and only Heli is kept.
        a.progression(ProgressionStatus::Fail, "Heli", "", "ignored");
        a.progression(ProgressionStatus::Start, "quote\"back\\slash\n");
        testing::internal::CaptureStderr();
        // An empty first name is refused with a message, which is why four events are counted
        // after five calls.
        a.progression(ProgressionStatus::Start, "");
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
        EXPECT_EQ(a.events().size(), 4u);
        EXPECT_TRUE(a.sent({"Police", "Bank", "Run"}));
        EXPECT_TRUE(a.sent({"Heli"}));
        // The whole list of names has to match; the start of a longer one is not enough.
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

}  // namespace
}  // namespace eng

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

// Every tests/scenarios/*.txt is a script that the real game binary plays headless from a fresh data
// folder; it passes when the game exits 0. A first line "# args: ..." adds command-line options;
// "# expect-exit: N" expects another exit status and "# expect-output: TEXT" a line of the game's
// output (the runner's own error cases). "# after: NAME" plays tests/scenarios/NAME.txt first (and what
// that one is after, first of all) in the same data folder, as a child who closed the game and opened it
// again: stored progress carries over. "# begins-with: NAME" plays NAME's commands first in the same
// run (see scriptOf). "# also-at: WxH ..." plays the whole of it again at each of those window sizes
// (`--size`), as a case of its own: the same play must pass on every screen shape.
namespace fs = std::filesystem;

namespace {

struct Scenario {
    std::string name;
    fs::path file;
    std::string size;  // "WxH", or empty for the game's own
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

std::string header(const fs::path& file, const std::string& tag) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line) && line.rfind("#", 0) == 0) {
        auto at = line.find(tag);
        if (at != std::string::npos) return line.substr(at + tag.size());
    }
    return "";
}

std::vector<Scenario> scenarios() {
    std::vector<Scenario> out;
    for (auto& e : fs::directory_iterator(fs::path(RS_SOURCE_DIR) / "tests" / "scenarios")) {
        if (e.path().extension() != ".txt") continue;
        const std::string name = e.path().stem().string();
        out.push_back({name, e.path(), ""});
        std::istringstream sizes(header(e.path(), "also-at:"));
        for (std::string size; sizes >> size;) out.push_back({name + "_at_" + size, e.path(), size});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

class ScenarioTest : public testing::TestWithParam<Scenario> {};

// The game plays `file` in `work`, whose data folder a script played before may have filled, with the
// options of `options`' "# args:" line, in a window of `size` if one is given.
scenarios::Played play(const fs::path& work, const fs::path& file, const fs::path& options,
                       const std::string& size) {
    return scenarios::runGame(work, "--script '" + file.string() + "' --trace trace.jsonl " +
                                        header(options, "args:") + (size.empty() ? "" : " --size " + size));
}

// With "# begins-with: NAME", the commands of NAME.txt then those of `file`, as one script in `work`
// (one run of the game, so what the first part leaves in memory carries on); else `file` itself.
fs::path scriptOf(const fs::path& work, const fs::path& file) {
    std::string first = header(file, "begins-with:");
    if (first.empty()) return file;
    const fs::path prefix = file.parent_path() / (first.substr(first.find_first_not_of(' ')) + ".txt");
    const fs::path joined = work / file.filename();
    std::ofstream(joined) << scenarios::readAll(prefix) << "\n# --- " << file.filename().string() << " ---\n"
                          << scenarios::readAll(file);
    return joined;
}

TEST_P(ScenarioTest, Plays) {
    const Scenario& s = GetParam();
    fs::path work = scenarios::freshFolder("scenario-" + s.name);
    // The scripts this one comes after, the earliest first.
    std::vector<fs::path> chain;
    for (fs::path at = s.file; chain.size() < 16;) {
        std::string before = header(at, "after:");
        if (before.empty()) break;
        at = s.file.parent_path() / (before.substr(before.find_first_not_of(' ')) + ".txt");
        ASSERT_TRUE(fs::exists(at)) << at;
        chain.insert(chain.begin(), at);
    }
    ASSERT_LT(chain.size(), 16u) << "a loop of '# after:' lines";
    for (const fs::path& first : chain) {
        scenarios::Played r = play(work, scriptOf(work, first), first, s.size);
        ASSERT_EQ(r.status, 0) << first.filename() << ": " << r.output;
    }
    std::string expectExit = header(s.file, "expect-exit:");
    int wanted = expectExit.empty() ? 0 : std::atoi(expectExit.c_str());
    scenarios::Played r = play(work, scriptOf(work, s.file), s.file, s.size);
    EXPECT_EQ(r.status, wanted) << r.output;
    std::string wantedText = header(s.file, "expect-output:");
    if (!wantedText.empty()) {
        EXPECT_NE(r.output.find(wantedText.substr(1)), std::string::npos) << r.output;
    }
    if (!HasFailure()) fs::remove_all(work);
}

// A fresh install's first minute (the menus' first run, then the assembly it leads to) in German and
// in Spanish: the trace names the language at start, and every voice line heard is that language's.
TEST(FirstMinute, SpeaksTheLanguageAsked) {
    for (const char* code : {"de", "es"}) {
        SCOPED_TRACE(code);
        fs::path work = scenarios::freshFolder(std::string("first-minute-") + code);
        const fs::path script = work / "first_minute.txt";
        std::ofstream(script) << scenarios::readAll(fs::path(RS_SOURCE_DIR) /
                                                    "tests/scenarios/menus_first_run.txt")
                              << "\nwait 45\n";
        scenarios::Played r =
            scenarios::runGame(work, "--script '" + script.string() + "' --trace trace.jsonl --lang " + code);
        ASSERT_EQ(r.status, 0) << r.output;
        std::ifstream trace(work / "trace.jsonl");
        std::string line;
        ASSERT_TRUE(std::getline(trace, line));
        EXPECT_NE(line.find("\"kind\":\"language\",\"code\":\"" + std::string(code) + "\""),
                  std::string::npos)
            << line;
        const std::string ours = "\"clip\":\"" + std::string(code) + "_";
        int spoken = 0;
        while (std::getline(trace, line)) {
            if (line.find("\"kind\":\"sound\",\"channel\":\"effectSource4\"") == std::string::npos) continue;
            EXPECT_NE(line.find(ours), std::string::npos) << "a line in another language: " << line;
            ++spoken;
        }
        EXPECT_GE(spoken, 3) << "the first minute speaks its hints";
        if (!HasFailure()) fs::remove_all(work);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& i) { return i.param.name; });

}  // namespace

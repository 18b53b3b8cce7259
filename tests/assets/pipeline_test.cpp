// The asset build itself, run on a tiny project of its own: configuration refuses broken asset trees with a
// message naming the files, a good tree builds into a correct manifest, and an edit rebuilds only its output.

#include <gtest/gtest.h>

#include "engine/core/manifest_format.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/test_wav.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = RS_SOURCE_DIR;

// The width and height of 40 and 24 come back as the last two fields of the sprite's manifest
// line, so a change here needs the same change in the manifest test.
const char* const kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"24\" viewBox=\"0 0 40 24\">"
    "<rect x=\"3\" y=\"3\" width=\"34\" height=\"18\" rx=\"6\" fill=\"#E8423F\" stroke=\"#2B2340\" "
    "stroke-width=\"6\"/></svg>\n";

class AssetPipeline : public ::testing::Test {
  protected:
    // Writes a tree that is valid as it stands, so a test has to add only its own defect or edit.
    // It can be called again in the middle of a test: it deletes the whole folder first, including
    // the build directory and its CMake cache.
    void SetUp() override {
        // Of this process too: two builds' suites may run at once on one machine.
        root_ =
            fs::path(::testing::TempDir()) /
            ("rs_pipeline_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The tools directory lies outside this project, and for such a source CMake demands an
        // explicit binary directory, which is the second argument, "tools".
        put("CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.25)\n"
            "project(AssetPipelineFixture LANGUAGES C CXX)\n"
            "set(CMAKE_CXX_STANDARD 20)\n"
            "add_subdirectory(" +
                (kSource / "tools").string() +
                " tools)\n"
                "include(" +
                (kSource / "cmake" / "assets.cmake").string() + ")\n");
        put("assets/sounds/beep.txt", "tone sine A4 dur 0.3\n");
        put("assets/voice/lines.txt", "0\tHello!\n1\tTap the truck!\n");
        put("assets/art/world/trucks/red_box.svg", kSvg);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces a file that is already there, since ofstream truncates on opening. Tests rely on
    // this to edit recipes and voice lines.
    void put(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    // Runs a command in the fixture, returning its exit status; its output lands in log_.
    int sh(const std::string& cmd) {
        // Each command overwrites the same log file, so log_ describes the latest command only.
        fs::path out = root_ / "log.txt";
        int status =
            std::system(("cd " + root_.string() + " && " + cmd + " > " + out.string() + " 2>&1").c_str());
        std::ifstream in(out);
        // CMake wraps long messages: read the log as one line of single-spaced words.
        log_.clear();
        // Every run of blanks or line breaks becomes one space, so an expected phrase such as
        // "voice 0 is listed twice" is found even where CMake broke the line in the middle of it.
        for (std::string word; in >> word;) log_ += word + " ";
        return status;
    }
    int configure() { return sh("cmake -S . -B build -G Ninja"); }
    int build() { return sh("cmake --build build"); }

    fs::path root_;
    std::string log_;
};

TEST_F(AssetPipeline, BrokenTreesStopConfigurationNamingTheFiles) {
    // One defect per case: file and text are written over the valid tree, and both expected
    // fragments must appear in the log. The lines.xx.txt case lists both line numbers, so that a
    // gap in the numbering cannot be the reason for the refusal.
    struct Case {
        const char* file;
        const char* text;
        const char* expect1;
        const char* expect2;
    };
    const Case cases[] = {
        {"assets/art/ui/menus/red_box.svg", kSvg, "world/trucks/red_box.svg", "ui/menus/red_box.svg"},
        {"assets/art/loose/odd_one.svg", kSvg, "loose/odd_one.svg", "world/ or assets/art/ui/"},
        {"assets/voice/lines.txt", "0\tHello!\n2\tGap!\n", "lines.txt", "1 is missing"},
        {"assets/voice/lines.txt", "0\tHello!\n0\tAgain!\n", "lines.txt", "voice 0 is listed twice"},
        {"assets/voice/lines.txt", "0 Hello with a space, not a tab\n", "lines.txt", "<TAB>"},
        {"assets/voice/lines.de.txt", "0\tHallo!\n", "lines.de.txt", "every language has every line"},
        {"assets/voice/lines.de.txt", "0\tHallo!\n2\tLücke!\n", "lines.de.txt", "1 is missing"},
        {"assets/voice/lines.xx.txt", "0\tA\n1\tB\n", "lines.xx.txt", "no voice speaks the language 'xx'"},
        {"assets/voice/lines.german.txt", "0\tA\n1\tB\n", "lines.german.txt", "two-letter code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this reset the defects would pile up from case to case, and a later case could
        // fail to configure because of an earlier one.
        SetUp();
        put(c.file, c.text);
        EXPECT_NE(configure(), 0) << log_;
        EXPECT_NE(log_.find(c.expect1), std::string::npos) << log_;
        EXPECT_NE(log_.find(c.expect2), std::string::npos) << log_;
    }
}

TEST_F(AssetPipeline, BuildsTheManifestAndRebuildsOnlyWhatChanged) {
    // The first line starts with # and is expected to be skipped as a comment; the numbers match
    // those of lines.txt, as configuration demands.
    put("assets/voice/lines.de.txt", "# German\n0\tHallo!\n1\tTipp auf das Auto!\n");
    ASSERT_EQ(configure(), 0) << log_;
    ASSERT_EQ(build(), 0) << log_;
    fs::path out = root_ / "build" / "assets";
    std::ifstream manifest(out / "manifest.txt");
    std::stringstream ss;
    ss << manifest.rdbuf();
    std::string text = ss.str();
    // Reads the file on disk at each call, so a value that must outlive a rebuild has to be stored
    // first, as is done with before.
    auto size = [&](const char* rel) { return std::to_string(fs::file_size(out / rel)); };
    auto sum = [&](const char* rel) {
        std::ifstream in(out / rel, std::ios::binary);
        return eng::ManifestFormat::hex(eng::ManifestFormat::checksum(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
    };
    // The expected line is put together from the built file itself: kind, name, path, byte count,
    // checksum, then width and height. The closing newline makes sure that nothing follows the 24.
    EXPECT_NE(text.find("sprite red_box art/red_box.png " + size("art/red_box.png") + " " +
                        sum("art/red_box.png") + " 40 24\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("sound beep sounds/beep.ogg " + size("sounds/beep.ogg") + " " +
                        sum("sounds/beep.ogg") + "\n"),
              std::string::npos)
        << text;
    // The search for a newline starts at size - 2 to step over the final one, so it finds the end
    // of the line before last. In "a\nend 1\n", 8 characters long, it starts at 6, finds 1, and 1
    // + 1 = 2 is where "end " begins.
    EXPECT_EQ(text.rfind("end ", std::string::npos), text.rfind('\n', text.size() - 2) + 1)
        << "the end line is last";
    EXPECT_NE(text.find("voice 1 voice/1.ogg "), std::string::npos) << text;
    EXPECT_NE(text.find("voice de_1 voice/de_1.ogg "), std::string::npos) << text;
    EXPECT_NE(text.find("font DejaVuSans-Bold fonts/DejaVuSans-Bold.ttf "), std::string::npos) << text;
    // A recipe without a samplerate line takes its folder's rate; the voices are at theirs.
    EXPECT_EQ(TestWav::load((out / "sounds/beep.ogg").string()).rate, 16000);
    EXPECT_EQ(TestWav::load((out / "voice/0.ogg").string()).rate, 16000);
    EXPECT_EQ(TestWav::load((out / "voice/de_0.ogg").string()).rate, 16000);

    auto stamp = [&](const char* rel) { return fs::last_write_time(out / rel); };
    auto png = stamp("art/red_box.png"), voice = stamp("voice/0.ogg"), beep = stamp("sounds/beep.ogg");
    std::string before = size("sounds/beep.ogg");
    put("assets/sounds/beep.txt", "tone sine A4 dur 0.6\n");
    ASSERT_EQ(build(), 0) << log_;
    EXPECT_NE(stamp("sounds/beep.ogg"), beep);
    EXPECT_NE(size("sounds/beep.ogg"), before);
    EXPECT_EQ(stamp("art/red_box.png"), png) << "an edited recipe re-rasterised the art";
    EXPECT_EQ(stamp("voice/0.ogg"), voice) << "an edited recipe re-spoke the voices";

    // Editing one voice line re-speaks that line only.
    auto voice1 = stamp("voice/1.ogg"), german1 = stamp("voice/de_1.ogg");
    put("assets/voice/lines.txt", "0\tHello!\n1\tTap the red truck!\n");
    ASSERT_EQ(build(), 0) << log_;
    EXPECT_EQ(stamp("voice/0.ogg"), voice);
    EXPECT_NE(stamp("voice/1.ogg"), voice1);
    EXPECT_EQ(stamp("voice/de_1.ogg"), german1) << "an English edit re-spoke the German line";
}

}  // namespace

// The game plays only with the whole list the build made, and only with files as the build made them.

#include "engine/core/asset_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/manifest_format.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Gives each case a real folder on disk with two asset files and a sealed manifest. A case damages
// one thing in it, then the loader reads the folder like any other.
class ManifestFolder : public ::testing::Test {
  public:
    void SetUp() override { fresh(); }
    void TearDown() override { fs::remove_all(dir_); }

    // Two assets and the manifest the build would write for them.
    void fresh() {
        // Starting from nothing matters: a case may have removed or changed a file, and the next
        // one must not inherit that.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sounds");
        put("sounds/click.wav", std::string("RIFF") + std::string(60, 'c'));
        put("sounds/boom.wav", std::string("RIFF") + std::string(90, 'b'));
        // entry() reads size and checksum back from the disk, so both sounds must be written
        // before this line. lines_ keeps the entries without the end line, for cases that build
        // their own ending.
        lines_ = entry("sound", "click", "sounds/click.wav") + entry("sound", "boom", "sounds/boom.wav");
        put("manifest.txt", ManifestFormat::seal(lines_, 2));
    }
    std::string entry(const char* kind, const char* name, const char* rel) const {
        const std::string bytes = read(rel);
        return ManifestFormat::line(kind, name, rel, bytes.size(), ManifestFormat::checksum(bytes));
    }
    void put(const std::string& rel, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next read.
        std::ofstream(dir_ / rel, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const std::string& rel) const {
        // A file that can't be opened reads as an empty string, not as an error.
        std::ifstream in(dir_ / rel, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path dir_ = fs::temp_directory_path() / ("rs_manifest_" + std::to_string(::getpid()));
    std::string lines_;
};

TEST_F(ManifestFolder, RefusesAnythingButTheWholeListAndTheFilesAsBuilt) {
    struct Case {
        const char* what;
        std::function<void(ManifestFolder&)> damage;
        const char* says;  // "" for a folder that loads
    };
    const std::string firstLine = lines_.substr(0, lines_.find('\n') + 1);
    const Case cases[] = {
        {"as built", [](ManifestFolder&) {}, ""},
        {"empty", [](ManifestFolder& f) { f.put("manifest.txt", ""); }, "empty asset manifest"},
        {"no entries, sealed", [](ManifestFolder& f) { f.put("manifest.txt", ManifestFormat::seal("", 0)); },
         "empty asset manifest"},
        {"cut before its end line", [&](ManifestFolder& f) { f.put("manifest.txt", f.lines_); },
         "cut asset manifest"},
        {"a line left out",
         [&](ManifestFolder& f) { f.put("manifest.txt", ManifestFormat::seal(firstLine, 2)); },
         "not the list the build wrote"},
        {"a line left out, count mended",
         [&](ManifestFolder& f) {
             // The count of 1 fits the single line, but the checksum is still that of both lines,
             // so only the checksum can give the missing entry away.
             f.put("manifest.txt",
                   firstLine + "end 1 " + ManifestFormat::hex(ManifestFormat::checksum(f.lines_)) + "\n");
         },
         "not the list the build wrote"},
        {"a garbled line",
         [](ManifestFolder& f) {
             // The count of 3 and the seal fit the text, so the refusal must come from the line
             // itself. Its escape byte also tests that the message doesn't repeat it raw.
             f.put("manifest.txt", ManifestFormat::seal("sound click\x1b[2J\n" + f.lines_, 3));
         },
         "damaged asset manifest"},
        {"lines after the end",
         [](ManifestFolder& f) { f.put("manifest.txt", ManifestFormat::seal(f.lines_, 2) + f.lines_); },
         "lines after its end line"},
        {"a sound damaged to the same size",
         [](ManifestFolder& f) {
             std::string bytes = f.read("sounds/boom.wav");
             // Flips one bit, turning a 'b' into a 'c'. The file stays 94 bytes long, so comparing
             // sizes would miss it.
             bytes[40] ^= 0x01;
             f.put("sounds/boom.wav", bytes);
         },
         "damaged asset sound \"boom\""},
        {"a shorter sound", [](ManifestFolder& f) { f.put("sounds/click.wav", "RIFF"); },
         "damaged asset sound \"click\""},
        {"a missing sound", [](ManifestFolder& f) { fs::remove(f.dir_ / "sounds/boom.wav"); },
         "missing asset sound \"boom\""},
    };
    for (const Case& c : cases) {
        fresh();
        c.damage(*this);
        AssetManifest m;
        std::string error;
        const bool loaded = m.load(dir_.string(), &error);
        EXPECT_EQ(loaded, *c.says == '\0') << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << c.what << ": the message is escaped";
        // A refused manifest leaves no entries behind, not even those that were read before the
        // fault was found.
        EXPECT_EQ(m.entries().size(), loaded ? 2u : 0u) << c.what;
    }
}

}  // namespace
}  // namespace eng

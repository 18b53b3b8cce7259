// The manifest is what the game trusts at start-up: every entry must be there with its size, PNG entries
// with their real pixel size, and nothing the build wrote may be missing from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/manifest_format.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = RS_ASSETS_DIR;

// One manifest line. A width and height of -1 mean that the line carries no pixel size.
struct Entry {
    std::string kind, name, path;
    uintmax_t size = 0;
    std::string checksum;
    long width = -1, height = -1;
};

// Splits each line at blanks, up to the end line. A manifest that cannot be opened gives an empty
// list, so callers have to check for that themselves.
std::vector<Entry> readManifest() {
    std::vector<Entry> entries;
    std::ifstream in(kAssets / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("end ", 0) == 0) break;
        std::istringstream ss(line);
        Entry e;
        ss >> e.kind >> e.name >> e.path >> e.size >> e.checksum;
        // Both numbers must be there or neither counts: a line that stops after the checksum, or
        // after a width alone, gets -1 for both.
        if (!(ss >> e.width >> e.height)) e.width = e.height = -1;
        entries.push_back(e);
    }
    return entries;
}

// Reads the size straight from the PNG header: 8 signature bytes, then the IHDR chunk's length and
// type, then the width at byte 16 and the height at byte 20. The outputs are written only when it
// returns true.
bool pngSize(const fs::path& p, long* w, long* h) {
    std::ifstream in(p, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (in.gcount() != 24 || b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    auto be = [&](int o) {
        // PNG stores the high byte first, so bytes 0, 0, 1, 44 give 256 + 44 = 300. The buffer is
        // unsigned so that bytes above 127 do not turn negative.
        return long(b[o]) << 24 | long(b[o + 1]) << 16 | long(b[o + 2]) << 8 | long(b[o + 3]);
    };
    *w = be(16);
    *h = be(20);
    return true;
}

TEST(AssetManifest, EveryEntryExistsWithItsSizeAndPixelSize) {
    ASSERT_TRUE(fs::exists(kAssets / "manifest.txt")) << "build the 'assets' target first";
    std::vector<Entry> entries = readManifest();
    ASSERT_FALSE(entries.empty());
    const std::map<std::string, std::string> kFolderOf = {{"sprite", "art/"},   {"ui", "art/"},
                                                          {"sound", "sounds/"}, {"voice", "voice/"},
                                                          {"music", "music/"},  {"font", "fonts/"}};
    std::set<std::string> names;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kind + " " + e.name);
        auto folder = kFolderOf.find(e.kind);
        ASSERT_NE(folder, kFolderOf.end()) << "unknown kind";
        EXPECT_EQ(e.path.rfind(folder->second, 0), 0u) << e.path << " is outside " << folder->second;
        // The key is folder plus name, so a sprite and a ui entry that share a name clash under
        // art/, while a sound and a voice may share one.
        EXPECT_TRUE(names.insert(folder->second + e.name).second) << "listed twice";
        fs::path file = kAssets / e.path;
        // Stops here because file_size throws on a missing file.
        ASSERT_TRUE(fs::exists(file)) << e.path << " is missing";
        EXPECT_EQ(fs::file_size(file), e.size) << e.path;
        std::ifstream bytes(file, std::ios::binary);
        EXPECT_EQ(eng::ManifestFormat::hex(eng::ManifestFormat::checksum(std::string(
                      (std::istreambuf_iterator<char>(bytes)), std::istreambuf_iterator<char>()))),
                  e.checksum)
            << e.path;
        bool isArt = e.kind == "sprite" || e.kind == "ui";
        if (isArt) {
            long w = 0, h = 0;
            ASSERT_TRUE(pngSize(file, &w, &h)) << e.path << " is not a PNG";
            EXPECT_EQ(w, e.width) << e.path;
            EXPECT_EQ(h, e.height) << e.path;
        } else {
            // Checking the width is enough, as the reader resets both numbers together.
            EXPECT_EQ(e.width, -1) << "only art carries a pixel size";
        }
    }
}

TEST(AssetManifest, ListsEverythingTheBuildWrote) {
    std::set<std::string> listed;
    for (const Entry& e : readManifest()) listed.insert(e.path);
    int files = 0;
    for (const char* folder : {"art", "sounds", "voice", "music", "fonts"}) {
        if (!fs::exists(kAssets / folder)) continue;
        for (const auto& f : fs::directory_iterator(kAssets / folder)) {
            std::string rel = std::string(folder) + "/" + f.path().filename().string();
            EXPECT_TRUE(listed.count(rel)) << rel << " was built but is not in the manifest";
            ++files;
        }
    }
    // Each file found was checked against the list above; equal counts add the other direction.
    // With 3 files and 4 listed paths, one path has no file and this fails.
    EXPECT_EQ(size_t(files), listed.size());
    EXPECT_TRUE(listed.count("fonts/DejaVuSans-Bold.ttf"));
}

}  // namespace

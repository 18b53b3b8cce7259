#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The list of built assets (manifest.txt in the assets folder), one line an asset:
//   <kind> <name> <path relative to the folder> <size in bytes> <checksum> [<width px> <height px>]
// and an end line with the count (engine/core/manifest_format.h). kind is sprite (world art), ui
// (interface art), sound, voice, music or font.
class AssetManifest {
  public:
    struct Entry {
        std::string kind;
        std::string name;
        std::string path;
        long bytes = 0;
        uint64_t checksum = 0;
        int width = 0;
        int height = 0;
    };

    // Reads `dir`/manifest.txt, whole as the build wrote it (its end line's count and checksum), and
    // checks that every entry exists with its size and checksum. On failure returns false with no
    // entries and says in `error` which asset (or which manifest line) is wrong. Files are read through
    // GameFile: a folder, a pipe or a device in the place of one is an unreadable asset.
    bool load(const std::string& dir, std::string* error);
    const Entry* find(std::string_view kind, std::string_view name) const;
    // A sprite or ui picture by name, whichever kind it is.
    const Entry* findPicture(std::string_view name) const;
    std::string fullPath(const Entry& e) const { return dir_ + "/" + e.path; }
    const std::string& dir() const { return dir_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // Reads a whole file as load() reads the assets; false when it cannot be opened or read.
    static bool readAll(const std::string& path, std::string& out);
    // Adds an entry without a file check (tests).
    void add(Entry e) { entries_.push_back(std::move(e)); }

  private:
    std::string dir_;
    std::vector<Entry> entries_;
};

}  // namespace eng

#include "engine/core/asset_manifest.h"

#include <SDL.h>

#include <sstream>

namespace eng {

namespace {
// Reads a whole file through SDL_RWops; false when it cannot be opened.
bool readAll(const std::string& path, std::string& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    Sint64 size = SDL_RWsize(rw);
    if (size < 0) size = 0;
    out.resize(static_cast<size_t>(size));
    size_t got = size > 0 ? SDL_RWread(rw, out.data(), 1, static_cast<size_t>(size)) : 0;
    SDL_RWclose(rw);
    out.resize(got);
    return true;
}

long fileSize(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return -1;
    Sint64 size = SDL_RWsize(rw);
    SDL_RWclose(rw);
    return static_cast<long>(size);
}
}  // namespace

bool AssetManifest::load(const std::string& dir, std::string* error) {
    dir_ = dir;
    entries_.clear();
    std::string text;
    if (!readAll(dir + "/manifest.txt", text)) {
        if (error) *error = "missing asset manifest " + dir + "/manifest.txt (build the project, or pass --assets DIR)";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        Entry e;
        if (!(f >> e.kind >> e.name >> e.path >> e.bytes)) {
            if (error) *error = "damaged asset manifest, line " + std::to_string(lineNo) + ": " + line;
            return false;
        }
        f >> e.width >> e.height;
        long actual = fileSize(dir + "/" + e.path);
        if (actual < 0) {
            if (error) *error = "missing asset " + e.kind + " \"" + e.name + "\" (" + dir + "/" + e.path + ")";
            return false;
        }
        if (actual != e.bytes) {
            if (error) {
                *error = "damaged asset " + e.kind + " \"" + e.name + "\" (" + dir + "/" + e.path + "): " +
                         std::to_string(actual) + " bytes, expected " + std::to_string(e.bytes);
            }
            return false;
        }
        entries_.push_back(std::move(e));
    }
    return true;
}

const AssetManifest::Entry* AssetManifest::find(std::string_view kind, std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.kind == kind && e.name == name) return &e;
    }
    return nullptr;
}

const AssetManifest::Entry* AssetManifest::findPicture(std::string_view name) const {
    for (const Entry& e : entries_) {
        if ((e.kind == "sprite" || e.kind == "ui") && e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace eng

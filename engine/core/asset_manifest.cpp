/*
 * Loads the list of built assets and refuses it unless the list and the files it names match what
 * was recorded at build time. load() reads the text, readList() turns its lines into entries and
 * has checkEnd() compare the end line with what came before, then checkAsset() reads each listed
 * file in full. The helpers report by string: empty means good, otherwise it is the message load()
 * hands to its caller. The first problem ends the load and empties the list, so a caller sees a
 * complete list or none.
 */
#include "engine/core/asset_manifest.h"

#include <sstream>

#include "engine/core/game_file.h"
#include "engine/core/manifest_format.h"
#include "engine/core/printable.h"

namespace eng {

bool AssetManifest::readAll(const std::string& path, std::string& out) {
    return GameFile::read(path, out, nullptr);
}

namespace {

using Entry = AssetManifest::Entry;

// Nothing there, or something the game cannot read (a folder, a pipe, a file it may not open).
std::string unreadable(const GameFile& f, const std::string& what, const char* missingHint) {
    // The hint is joined on without a separator, so a caller that passes one must start it with a
    // space.
    if (f.missing()) return "missing " + what + missingHint;
    return "unreadable " + what + ": " + f.why();
}

std::string damagedLine(const std::string& path, int lineNo, const std::string& line) {
    return "damaged asset manifest " + printable(path) + ", line " + std::to_string(lineNo) + ": " +
           printable(line);
}

// The end line names the checksum of the text before it and the number of entries, and ends in a
// newline. Empty when it matches the list read.
std::string checkEnd(const std::string& line, bool endsInNewline, std::string_view before, size_t entries,
                     const std::string& path, int lineNo) {
    std::istringstream f(line);
    long count = -1;
    std::string sum, extra;
    // The word "end" lands in sum and is then overwritten by the checksum, so "end 3" plus a
    // checksum gives count 3. A further word, or a missing final newline, marks a line that was
    // altered or cut short.
    if (!(f >> sum >> count >> sum) || (f >> extra) || !endsInNewline) return damagedLine(path, lineNo, line);
    if (sum != ManifestFormat::hex(ManifestFormat::checksum(before)) || count != long(entries)) {
        return "damaged asset manifest " + printable(path) + ": it is not the list the build wrote (" +
               std::to_string(entries) + " entries, the build wrote " + std::to_string(count) +
               ", or lines changed)";
    }
    return "";
}

// An entry line: kind, name, path, bytes, a 16-digit checksum, then a picture's width and height.
bool readEntry(const std::string& line, Entry& e) {
    std::istringstream f(line);
    std::string sum;
    // Checking for exactly 16 lower-case hex digits also keeps stoull below from throwing: 16
    // digits are 64 bits, which fits.
    if (!(f >> e.kind >> e.name >> e.path >> e.bytes >> sum) || sum.size() != 16 ||
        sum.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    e.checksum = std::stoull(sum, nullptr, 16);
    // The result is not tested because the size is optional: an entry without one, such as a
    // sound, keeps width and height at 0.
    f >> e.width >> e.height;
    return true;
}

// Reads the manifest's lines into `entries`; empty when the list is whole.
std::string readList(const std::string& text, const std::string& path, std::vector<Entry>& entries) {
    size_t pos = 0;
    int lineNo = 0;
    bool ended = false;
    while (pos < text.size()) {
        const size_t nl = text.find('\n', pos);
        const size_t start = pos;
        // A last line without a newline runs to the end of the text; nl then stays npos, which is
        // how checkEnd() learns that the newline is missing.
        const std::string line = text.substr(pos, (nl == std::string::npos ? text.size() : nl) - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        // This comes before the skip of blank and comment lines, so even one of those after the
        // end line counts as damage.
        if (ended) return "damaged asset manifest " + printable(path) + ": lines after its end line";
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("end ", 0) == 0) {
            // The checksum covers the raw text up to the start of this line, comments and blank
            // lines included, so editing a comment by hand also makes the list fail.
            std::string why = checkEnd(line, nl != std::string::npos, std::string_view(text).substr(0, start),
                                       entries.size(), path, lineNo);
            if (!why.empty()) return why;
            ended = true;
            continue;
        }
        Entry e;
        if (!readEntry(line, e)) return damagedLine(path, lineNo, line);
        entries.push_back(std::move(e));
    }
    // Without an end line a list cut at a line boundary would look whole. Any entries already read
    // make it "cut", none makes it "empty".
    if (!ended) {
        return (entries.empty() ? "empty asset manifest " : "cut asset manifest ") + printable(path) +
               " (no end line; build the project again)";
    }
    // A correct end line with a count of 0 still gets here, and a list without assets is refused
    // too.
    if (entries.empty()) return "empty asset manifest " + printable(path) + " (build the project again)";
    return "";
}

// Every file whole, as the build made it: a sound damaged to the same size would play as noise. Empty
// when it is.
std::string checkAsset(const std::string& dir, const Entry& e, std::string& bytes) {
    const std::string file = dir + "/" + e.path;
    const std::string what = e.kind + " \"" + printable(e.name) + "\" (" + printable(file) + ")";
    GameFile asset(file, GameFile::Mode::Read);
    if (!asset.readAll(bytes)) return unreadable(asset, "asset " + what, "");
    // Size goes before checksum so that a truncated file is reported with its two byte counts,
    // which says more than two differing checksums.
    if (long(bytes.size()) != e.bytes) {
        return "damaged asset " + what + ": " + std::to_string(bytes.size()) + " bytes, expected " +
               std::to_string(e.bytes);
    }
    if (ManifestFormat::checksum(bytes) != e.checksum) {
        return "damaged asset " + what + ": its content is not what the build made (checksum " +
               ManifestFormat::hex(ManifestFormat::checksum(bytes)) + ", expected " +
               ManifestFormat::hex(e.checksum) + ")";
    }
    return "";
}

}  // namespace

bool AssetManifest::load(const std::string& dir, std::string* error) {
    dir_ = dir;
    entries_.clear();
    // entries_ is filled while the list is being read, so each failure has to clear it again.
    // error may be null.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        entries_.clear();
        return false;
    };
    const std::string path = dir + "/manifest.txt";
    std::string text;
    GameFile list(path, GameFile::Mode::Read);
    if (!list.readAll(text)) {
        return fail(unreadable(list, "asset manifest " + printable(path),
                               " (build the project, or pass --assets DIR)"));
    }
    if (std::string why = readList(text, path, entries_); !why.empty()) return fail(std::move(why));
    // One buffer serves all the files in turn; the contents are needed only for the check and are
    // dropped afterwards.
    std::string bytes;
    for (const Entry& e : entries_) {
        if (std::string why = checkAsset(dir, e, bytes); !why.empty()) return fail(std::move(why));
    }
    return true;
}

// Scans in list order, so the first of two entries with the same kind and name wins. The pointer
// goes into entries_, and a later load() or add() can leave it dangling.
const AssetManifest::Entry* AssetManifest::find(std::string_view kind, std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.kind == kind && e.name == name) return &e;
    }
    return nullptr;
}

// If a sprite and a ui entry share a name, the one listed first is returned.
const AssetManifest::Entry* AssetManifest::findPicture(std::string_view name) const {
    for (const Entry& e : entries_) {
        if ((e.kind == "sprite" || e.kind == "ui") && e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace eng

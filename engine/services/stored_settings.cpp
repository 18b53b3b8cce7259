#include "engine/services/stored_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/game_file.h"
#include "engine/core/printable.h"
#include "engine/platform/platform.h"

namespace eng {

namespace {

constexpr const char* kHeader = "rescue-squad settings 1";
constexpr const char* kMain = "/settings.txt";
constexpr const char* kPrev = "/settings.prev";
constexpr const char* kTemp = "/settings.tmp";

constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

uint32_t crc32(std::string_view s) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Keys are arbitrary bytes: '\', '=' and control bytes are escaped so that a key never breaks a line
// or its "key=value" split.
std::string escapeKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (unsigned char c : key) {
        if (c == '\\' || c == '=') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Splits "escaped-key=value" at the first unescaped '='; false for a malformed key.
bool parseEntry(std::string_view body, std::string* key, int32_t* value) {
    key->clear();
    size_t i = 0;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c == '=') break;
        if (c != '\\') {
            *key += c;
            continue;
        }
        if (++i >= body.size()) return false;
        if (body[i] == '\\' || body[i] == '=') {
            *key += body[i];
        } else if (body[i] == 'x' && i + 2 < body.size() && hexDigit(body[i + 1]) >= 0 &&
                   hexDigit(body[i + 2]) >= 0) {
            *key += char(hexDigit(body[i + 1]) * 16 + hexDigit(body[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    if (i >= body.size()) return false;
    std::string num(body.substr(i + 1));
    if (num.empty() || num.size() > 11) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(num.c_str(), &end, 10);
    if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
    *value = int32_t(v);
    return true;
}

struct Parsed {
    bool exists = false;
    bool notAFile = false;  // something else stands in its place
    bool whole = false;
    int badLines = 0;
    std::vector<std::pair<std::string, int32_t>> entries;
};

// Only a regular file is read: a folder, a pipe or a device in its place reads as missing (a pipe
// would block the start for good). A read that fails keeps what came before it.
Parsed parseFile(const std::string& path) {
    Parsed p;
    GameFile f(path, GameFile::Mode::Read);
    if (!f.ok()) {
        p.notAFile = f.notAFile();
        return p;
    }
    p.exists = true;
    std::string text;
    f.readAll(text);
    f.close();

    bool header = false, ended = false, afterEnd = false;
    long declared = -1;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const bool complete = nl != std::string::npos;
        std::string_view line(text.data() + pos, (complete ? nl : text.size()) - pos);
        pos = complete ? nl + 1 : text.size();
        // A file copied through another system may end its lines with CR LF; a key's own CR is
        // always escaped, so a raw one is never part of an entry.
        if (complete && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            header = complete && line == kHeader;
            if (header) continue;
        }
        if (ended) {
            afterEnd = true;
            continue;
        }
        if (complete && line.rfind("end ", 0) == 0) {
            ended = true;
            declared = std::strtol(std::string(line.substr(4)).c_str(), nullptr, 10);
            continue;
        }
        // "escaped-key=value crc32": the checksum covers what precedes the last space.
        size_t sp = line.rfind(' ');
        std::string key;
        int32_t value = 0;
        if (!complete || sp == std::string_view::npos || line.size() - sp - 1 != 8 ||
            std::strtoul(std::string(line.substr(sp + 1)).c_str(), nullptr, 16) !=
                crc32(line.substr(0, sp)) ||
            !parseEntry(line.substr(0, sp), &key, &value)) {
            ++p.badLines;
            continue;
        }
        p.entries.emplace_back(std::move(key), value);
    }
    p.whole = header && ended && !afterEnd && p.badLines == 0 && declared == long(p.entries.size());
    return p;
}

}  // namespace

StoredSettings* StoredSettings::current_ = nullptr;

StoredSettings::StoredSettings() {
    current_ = this;
}

StoredSettings::StoredSettings(std::string folder) : folder_(std::move(folder)) {
    current_ = this;
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    dirFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        std::fprintf(stderr, "rescue-squad: stored settings: cannot open %s (%s); keeping them in memory\n",
                     printable(folder_).c_str(), std::strerror(errno));
        folder_.clear();
        return;
    }
    load();
}

StoredSettings::~StoredSettings() {
    if (dirFd_ >= 0) ::close(dirFd_);
    if (current_ == this) current_ = nullptr;
}

StoredSettings& StoredSettings::instance() {
    if (current_) return *current_;
    static StoredSettings fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        std::fprintf(stderr, "rescue-squad: stored settings used before they were opened; kept in memory\n");
    }
    return fallback;
}

int32_t StoredSettings::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool StoredSettings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void StoredSettings::set(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    const bool same = it != values_.end() && it->second == value;
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    // The disk already holds an unchanged value.
    if (onDisk() && !same) writeFile(true);
    if (listener_) listener_(key, value);
}

std::string StoredSettings::serialise(const std::map<std::string, int32_t, std::less<>>& values) {
    std::string text = kHeader;
    text += '\n';
    char crc[16];
    for (const auto& [k, v] : values) {
        std::string line = escapeKey(k);
        line += '=';
        line += std::to_string(v);
        std::snprintf(crc, sizeof crc, " %08X\n", crc32(line));
        text += line;
        text += crc;
    }
    text += "end " + std::to_string(values.size()) + "\n";
    return text;
}

namespace {

// GameFile::setAside, with `failed` naming the file when it cannot be done.
bool setAside(const std::string& path, std::string* failed) {
    if (GameFile::setAside(path)) return true;
    *failed = path;
    return false;
}

}  // namespace

bool StoredSettings::writeFile(bool keepPrevious) {
    const std::string main = folder_ + kMain, prev = folder_ + kPrev, temp = folder_ + kTemp;
    const std::string text = serialise(values_);
    const char* step = "set aside";
    std::string failed;
    bool ok = setAside(temp, &failed) && setAside(prev, &failed) && setAside(main, &failed);
    if (ok) {
        step = "write";
        failed = temp;
        GameFile file(temp, GameFile::Mode::Replace);
        ok = file.write(text) && ::fsync(file.fd()) == 0;
        ok = file.close() && ok;
    }
    // The previous copy is replaced only by a current file: without one, it may be the only good copy.
    struct stat st {};
    if (ok && keepPrevious && ::lstat(main.c_str(), &st) == 0) {
        // The current file becomes the previous copy by a hard link, so settings.txt never goes
        // missing; where links are refused the rename leaves a short gap that load() covers.
        step = "keep the previous copy";
        failed = prev;
        if (::unlink(prev.c_str()) != 0 && errno != ENOENT) ok = false;
        if (ok && ::link(main.c_str(), prev.c_str()) != 0) ok = ::rename(main.c_str(), prev.c_str()) == 0;
    }
    if (ok) {
        step = "replace";
        failed = main;
        ok = ::rename(temp.c_str(), main.c_str()) == 0;
        if (ok && ::fsync(dirFd_) != 0) {
            step = "sync the folder of";
            ok = false;
        }
    }
    if (!ok) {
        if (failedWrites_++ == 0) {
            std::fprintf(stderr,
                         "rescue-squad: stored settings: cannot %s %s (%s); the value is kept in memory\n",
                         step, printable(failed).c_str(), std::strerror(errno));
        }
        return false;
    }
    platform::dataWritten();
    return true;
}

void StoredSettings::load() {
    const std::string main = folder_ + kMain;
    Parsed cur = parseFile(main);
    if (cur.exists && cur.whole) {
        for (auto& [k, v] : cur.entries) values_[k] = v;
        loadResult_ = LoadResult::Clean;
        return;
    }
    Parsed prev = parseFile(folder_ + kPrev);
    if (!cur.exists && !cur.notAFile && !prev.exists) {
        loadResult_ = LoadResult::Fresh;
        return;
    }
    // The previous copy first, then whatever of the newer file is still valid over it.
    for (auto& [k, v] : prev.entries) values_[k] = v;
    for (auto& [k, v] : cur.entries) values_[k] = v;
    loadResult_ = LoadResult::Recovered;
    std::fprintf(stderr,
                 "rescue-squad: stored settings: %s was %s (%d damaged lines); kept %zu valid entries%s\n",
                 printable(main).c_str(),
                 cur.notAFile  ? "not a file"
                 : !cur.exists ? "missing"
                               : "damaged",
                 cur.badLines, values_.size(), prev.exists ? " with the previous copy" : "");
    // Rewrite a clean file, leaving the previous copy as it is: it may be the only good one.
    writeFile(false);
}

}  // namespace eng

/*
 * Records progression events as JSON, one line each appended to events.jsonl in the folder given
 * at construction, and in memory. progression() builds the event, tries the file, stores the event
 * even if that write failed, then calls the listener; sent() searches the stored events. With an
 * empty path_ the file step is skipped.
 */
#include "engine/services/analytics.h"

#include "engine/core/game_file.h"
#include "engine/core/printable.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace eng {

namespace {
void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and get escaped as control
    // characters.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    out += '"';
}
}  // namespace

Analytics::Analytics() = default;

Analytics::Analytics(const std::string& folder) : path_(folder + "/events.jsonl") {}

Analytics::~Analytics() = default;

const char* Analytics::statusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Start";
}

// Time 12.5, Start and the names a, b give {"t":12.500,"status":"Start","names":["a","b"]}.
std::string Analytics::toJson(const Event& e) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", double(e.time));
    std::string out = "{\"t\":";
    out += t;
    out += ",\"status\":\"";
    out += statusName(e.status);
    out += "\",\"names\":[";
    for (size_t i = 0; i < e.names.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, e.names[i]);
    }
    out += "]}";
    return out;
}

void Analytics::progression(ProgressionStatus status, std::string_view name1, std::string_view name2,
                            std::string_view name3) {
    if (name1.empty()) {
        std::fprintf(stderr, "rescue-squad: a progression event without a name was not sent\n");
        return;
    }
    Event e;
    e.time = Time::time();
    e.status = status;
    for (std::string_view n : {name1, name2, name3}) {
        // The first empty name ends the list: "a", "", "c" records just "a".
        if (n.empty()) break;
        e.names.emplace_back(n);
    }
    // One failed write ends file output for this object, so the message below is printed once.
    if (!path_.empty() && !fileFailed_) {
        // A folder, a pipe or a link in the file's place is set aside, as the stored settings do: the
        // events are never written through a link to another file.
        if (!file_.ok() && GameFile::setAside(path_)) file_ = GameFile(path_, GameFile::Mode::Append);
        if (!file_.write(toJson(e) + "\n")) {
            fileFailed_ = true;
            const std::string why =
                file_.why().empty() ? "what stands in its place cannot be set aside" : file_.why();
            std::fprintf(stderr, "rescue-squad: analytics: cannot append to %s (%s); events kept in memory\n",
                         printable(path_).c_str(), why.c_str());
        } else {
            platform::dataWritten();
        }
    }
    events_.push_back(std::move(e));
    // Called after storing, so sent() already finds this event from inside the listener.
    if (listener_) listener_(events_.back());
}

// Matches the whole list in order, whatever the status: {"a"} doesn't find an event named {"a",
// "b"}.
bool Analytics::sent(const std::vector<std::string>& names) const {
    for (const Event& e : events_) {
        if (e.names == names) return true;
    }
    return false;
}

}  // namespace eng

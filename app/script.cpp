#include "script.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/core/printable.h"

namespace {

bool toNumber(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

bool toInt(const std::string& s, double& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size()) return false;
    out = static_cast<double>(v);
    return true;
}

// The runner casts build indices and stored values to 32-bit integers: nothing outside may reach it.
bool inInt32(double v) {
    return v >= -2147483648.0 && v <= 2147483647.0;
}

// Words are separated by blanks; "double quotes" hold a word with blanks in it (an event name such
// as "Car Drive"). False for a quote left open.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            out.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::vector<std::string> w;
        if (!splitWords(raw, w)) {
            error = "line " + std::to_string(lineNo) + ": a quote is not closed: \"" + eng::printable(raw) + "\"";
            return std::nullopt;
        }
        if (w.empty()) continue;

        Command c{};
        c.line = lineNo;
        c.within = 60;
        c.over = 0.5;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why + ": \"" + eng::printable(raw) + "\"";
            return std::nullopt;
        };
        // A day at most: the runner counts frames in a long, and no run waits longer.
        auto seconds = [&](const std::string& s, double& out) {
            return toNumber(s, out) && out >= 0 && out <= 86400;
        };
        const std::string& verb = w[0];
        size_t n = w.size();

        if (verb == "wait") {
            if (n != 2 || !seconds(w[1], c.number)) return fail("wait wants a number of seconds");
            c.op = Op::Wait;
        } else if (verb == "until") {
            if (n < 3 || (w[1] != "scene" && w[1] != "active" && w[1] != "visible"))
                return fail("until wants 'scene N', 'active NAME' or 'visible NAME'");
            if (n != 3 && !(n == 5 && w[3] == "within")) return fail("until takes an optional 'within S' only");
            if (n == 5 && !seconds(w[4], c.within)) return fail("within wants a number of seconds");
            if (w[1] == "scene") {
                if (!toInt(w[2], c.number) || !inInt32(c.number))
                    return fail("until scene wants a build index");
                c.op = Op::UntilScene;
            } else {
                c.op = w[1] == "active" ? Op::UntilActive : Op::UntilVisible;
                c.words = {w[2]};
            }
        } else if (verb == "tap") {
            c.op = Op::Tap;
            if (n == 2) {
                c.words = {w[1]};
            } else if (n == 3 && toNumber(w[1], c.number) && toNumber(w[2], c.number2)) {
                c.hasPoint = true;
            } else {
                return fail("tap wants NAME or X Y");
            }
        } else if (verb == "press" || verb == "release") {
            if (n != 2) return fail(verb + " wants one NAME");
            c.op = verb == "press" ? Op::Press : Op::Release;
            c.words = {w[1]};
        } else if (verb == "drag") {
            if (!((n == 4 && w[2] == "to") || (n == 6 && w[2] == "to" && w[4] == "over")))
                return fail("drag wants 'NAME to NAME [over S]'");
            if (n == 6 && !seconds(w[5], c.over)) return fail("over wants a number of seconds");
            c.op = Op::Drag;
            c.words = {w[1], w[3]};
        } else if (verb == "key") {
            if (n != 3 || (w[1] != "left" && w[1] != "right") || (w[2] != "down" && w[2] != "up"))
                return fail("key wants 'left|right down|up'");
            c.op = Op::Key;
            c.words = {w[1]};
            c.flag = w[2] == "down";
        } else if (verb == "set") {
            if (n != 4 || w[1] != "pref" || !toInt(w[3], c.number)) return fail("set wants 'pref KEY VALUE'");
            if (!inInt32(c.number)) return fail("a stored value is a 32-bit integer");
            c.op = Op::SetPref;
            c.words = {w[2]};
        } else if (verb == "expect") {
            if (n < 2) return fail("expect wants what to check");
            const std::string& what = w[1];
            if (what == "scene") {
                if (n != 3 || !toInt(w[2], c.number) || !inInt32(c.number))
                    return fail("expect scene wants a build index");
                c.op = Op::ExpectScene;
            } else if (what == "pref") {
                if (n != 4 || !toInt(w[3], c.number)) return fail("expect pref wants KEY VALUE");
                if (!inInt32(c.number)) return fail("a stored value is a 32-bit integer");
                c.op = Op::ExpectPref;
                c.words = {w[2]};
            } else if (what == "state") {
                if (n != 4) return fail("expect state wants FIELD VALUE");
                c.op = Op::ExpectState;
                c.words = {w[2], w[3]};
            } else if (what == "active") {
                if (n != 4 || (w[3] != "yes" && w[3] != "no")) return fail("expect active wants NAME yes|no");
                c.op = Op::ExpectActive;
                c.words = {w[2]};
                c.flag = w[3] == "yes";
            } else if (what == "event") {
                if (n < 3 || n > 5) return fail("expect event wants one to three names");
                c.op = Op::ExpectEvent;
                c.words.assign(w.begin() + 2, w.end());
            } else {
                return fail("expect wants scene, pref, state, active or event");
            }
        } else if (verb == "screenshot") {
            if (n != 2) return fail("screenshot wants one FILE");
            c.op = Op::Screenshot;
            c.words = {w[1]};
        } else if (verb == "dump") {
            if (n != 2) return fail("dump wants one FILE");
            c.op = Op::Dump;
            c.words = {w[1]};
        } else if (verb == "memory") {
            if (n > 2) return fail("memory wants at most one LABEL");
            c.op = Op::Memory;
            c.words = {n == 2 ? w[1] : std::string("memory")};
        } else {
            return fail("unknown command \"" + eng::printable(verb) + "\"");
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

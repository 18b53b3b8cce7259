#include "script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/printable.h"

namespace {

bool toNumber(const std::string& s, double& out) {
    // What from_chars takes for a double: no blanks, no leading '+', no hex or words (which strtod
    // alone would take too). strtod because the browser build's library has no from_chars for doubles.
    if (s.empty() || s[0] == '+' || s.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Takes whole numbers only: "7" gives 7.0, but "7.0" fails at the dot. Very large values can round
// in the double, which doesn't matter once inInt32 has limited them, as a double holds each 32-bit
// integer exactly.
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

// Words are separated by blanks; a part in "double quotes" keeps its blanks and '#' (an event name
// such as "Car Drive", an object such as "Main Camera"/Hills), and parts side by side make one word.
// A '#' outside quotes starts a comment. False for a quote left open.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
    std::string word;
    // Tells an empty quoted word from no word at all: "" on its own still yields a word, which an
    // emptiness test on `word` would drop.
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            // Appending instead of starting a new word is what joins neighbouring parts: "Main
            // Camera"/Hills becomes Main Camera/Hills. There is no escape, so a quoted part cannot
            // contain a double quote.
            word.append(line, i + 1, close - i - 1);
            inWord = true;
            // The loop's own increment then steps past the closing quote.
            i = close;
        } else if (ch == '#' || std::isspace(static_cast<unsigned char>(ch))) {
            if (inWord) out.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is built.
            word.clear();
            inWord = false;
            // A '#' also ends a word it touches: Boat#1 gives Boat. Quotes after it are not looked
            // at, so an open one in a comment is no error.
            if (ch == '#') return true;
        } else {
            word += ch;
            inWord = true;
        }
    }
    // The last word has no blank after it to push it out.
    if (inWord) out.push_back(std::move(word));
    return true;
}

// Where a pointer command acts: NAME (one word) or pixels X Y (two numbers), from w[at]; `end` is
// where the next word would be. False when neither fits before `stop` (the word that must follow,
// or the line's end).
bool readTarget(const std::vector<std::string>& w, size_t at, size_t stop, std::string& name, bool& isPoint,
                double& x, double& y, size_t& end) {
    // With "tap 100 250", `at` is 1 and `stop` is 3, so both words are read as a position. Two
    // words that aren't both numbers match neither form, which is why a name with a blank needs
    // quotes.
    if (stop == at + 2 && toNumber(w[at], x) && toNumber(w[at + 1], y)) {
        isPoint = true;
        end = at + 2;
        return true;
    }
    // A lone number is half a position, never a name.
    if (stop != at + 1 || toNumber(w[at], x)) return false;
    name = w[at];
    isPoint = false;
    end = at + 1;
    return true;
}

using Words = std::vector<std::string>;
using Command = Script::Command;
using Op = Script::Op;

// A day at most: the runner counts frames in a long, and no run waits longer.
bool seconds(const std::string& s, double& out) {
    return toNumber(s, out) && out >= 0 && out <= 86400;
}

// Each verb's reader fills `c` from the line's words and returns what is wrong, or nothing.
using Reader = std::optional<std::string> (*)(const Words& w, Command& c);

std::optional<std::string> readWait(const Words& w, Command& c) {
    if (w.size() != 2 || !seconds(w[1], c.number)) return "wait wants a number of seconds";
    c.op = Op::Wait;
    return std::nullopt;
}

std::optional<std::string> readUntil(const Words& w, Command& c) {
    const size_t n = w.size();
    if (n < 3 || (w[1] != "scene" && w[1] != "active" && w[1] != "visible"))
        return "until wants 'scene N', 'active NAME' or 'visible NAME'";
    if (n != 3 && !(n == 5 && w[3] == "within")) return "until takes an optional 'within S' only";
    if (n == 5 && !seconds(w[4], c.within)) return "within wants a number of seconds";
    if (w[1] == "scene") {
        if (!toInt(w[2], c.number) || !inInt32(c.number)) return "until scene wants a build index";
        c.op = Op::UntilScene;
    } else {
        c.op = w[1] == "active" ? Op::UntilActive : Op::UntilVisible;
        c.words = {w[2]};
    }
    return std::nullopt;
}

std::optional<std::string> readPointer(const Words& w, Command& c) {
    const std::string& verb = w[0];
    c.op = verb == "tap" ? Op::Tap : verb == "press" ? Op::Press : Op::Release;
    std::string name;
    size_t end = 0;
    if (w.size() < 2 || !readTarget(w, 1, w.size(), name, c.hasPoint, c.number, c.number2, end))
        return verb + (c.op == Op::Tap ? " wants NAME or X Y" : " wants one NAME or X Y");
    if (!c.hasPoint) c.words = {name};
    return std::nullopt;
}

// drag FROM to TO [over S], each end a NAME or X Y.
std::optional<std::string> readDrag(const Words& w, Command& c) {
    const size_t n = w.size();
    size_t to = 0;
    while (to < n && w[to] != "to") ++to;
    const size_t over = n >= 2 && w[n - 2] == "over" ? n - 2 : n;
    std::string from, dest;
    size_t end = 0;
    if (to >= over || !readTarget(w, 1, to, from, c.hasPoint, c.number, c.number2, end) ||
        !readTarget(w, to + 1, over, dest, c.hasEndPoint, c.endX, c.endY, end))
        return "drag wants 'NAME to NAME [over S]', each end a NAME or X Y";
    if (over < n && !seconds(w[n - 1], c.over)) return "over wants a number of seconds";
    c.op = Op::Drag;
    c.words = {from, dest};
    return std::nullopt;
}

std::optional<std::string> readKey(const Words& w, Command& c) {
    if (w.size() != 3 || (w[1] != "left" && w[1] != "right") || (w[2] != "down" && w[2] != "up"))
        return "key wants 'left|right down|up'";
    c.op = Op::Key;
    c.words = {w[1]};
    c.flag = w[2] == "down";
    return std::nullopt;
}

std::optional<std::string> readSet(const Words& w, Command& c) {
    if (w.size() != 4 || w[1] != "pref" || !toInt(w[3], c.number)) return "set wants 'pref KEY VALUE'";
    if (!inInt32(c.number)) return "a stored value is a 32-bit integer";
    c.op = Op::SetPref;
    c.words = {w[2]};
    return std::nullopt;
}

std::optional<std::string> readExpect(const Words& w, Command& c) {
    const size_t n = w.size();
    if (n < 2) return "expect wants what to check";
    const std::string& what = w[1];
    if (what == "scene") {
        if (n != 3 || !toInt(w[2], c.number) || !inInt32(c.number)) return "expect scene wants a build index";
        c.op = Op::ExpectScene;
    } else if (what == "pref") {
        if (n != 4 || !toInt(w[3], c.number)) return "expect pref wants KEY VALUE";
        if (!inInt32(c.number)) return "a stored value is a 32-bit integer";
        c.op = Op::ExpectPref;
        c.words = {w[2]};
    } else if (what == "state") {
        if (n != 4) return "expect state wants FIELD VALUE";
        c.op = Op::ExpectState;
        c.words = {w[2], w[3]};
    } else if (what == "active") {
        if (n != 4 || (w[3] != "yes" && w[3] != "no")) return "expect active wants NAME yes|no";
        c.op = Op::ExpectActive;
        c.words = {w[2]};
        c.flag = w[3] == "yes";
    } else if (what == "event") {
        if (n < 3 || n > 5) return "expect event wants one to three names";
        c.op = Op::ExpectEvent;
        c.words.assign(w.begin() + 2, w.end());
    } else {
        return "expect wants scene, pref, state, active or event";
    }
    return std::nullopt;
}

std::optional<std::string> readFileVerb(const Words& w, Command& c) {
    if (w.size() != 2) return w[0] + " wants one FILE";
    c.op = w[0] == "screenshot" ? Op::Screenshot : Op::Dump;
    c.words = {w[1]};
    return std::nullopt;
}

std::optional<std::string> readMemory(const Words& w, Command& c) {
    if (w.size() > 2) return "memory wants at most one LABEL";
    c.op = Op::Memory;
    c.words = {w.size() == 2 ? w[1] : std::string("memory")};
    return std::nullopt;
}

std::optional<std::string> readAnswer(const Words& w, Command& c) {
    if (w.size() != 2 || w[1] != "gate") return "answer wants 'gate'";
    c.op = Op::AnswerGate;
    return std::nullopt;
}

// The script language: a line's first word and the reader of the rest.
struct Verb {
    std::string_view word;
    Reader read;
};
constexpr Verb kVerbs[] = {
    {"wait", readWait},       {"until", readUntil},         {"tap", readPointer},   {"press", readPointer},
    {"release", readPointer}, {"drag", readDrag},           {"key", readKey},       {"set", readSet},
    {"expect", readExpect},   {"screenshot", readFileVerb}, {"dump", readFileVerb}, {"memory", readMemory},
    {"answer", readAnswer},
};

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::vector<std::string> w;
        if (!splitWords(raw, w)) {
            error =
                "line " + std::to_string(lineNo) + ": a quote is not closed: \"" + eng::printable(raw) + "\"";
            return std::nullopt;
        }
        if (w.empty()) continue;
        Command c{};
        c.line = lineNo;
        c.within = 60;
        c.over = 0.5;
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs) {
            if (v.word == w[0]) verb = &v;
        }
        std::optional<std::string> wrong =
            verb ? verb->read(w, c) : "unknown command \"" + eng::printable(w[0]) + "\"";
        if (wrong) {
            error = "line " + std::to_string(lineNo) + ": " + *wrong + ": \"" + eng::printable(raw) + "\"";
            return std::nullopt;
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

/*
 * Turns the program's arguments into a CommandLine by way of a table: a row holds an option's
 * name, whether a value follows it, and a function that checks the value and stores it. parse()
 * walks the arguments from left to right, runs the reader of the row it finds, and gives up at the
 * first failure with the message set there. An option given twice is read twice, so the later
 * value wins. Readers look at their own value alone; whether a scene exists or a folder can be
 * used is found out when the game starts.
 */
#include "command_line.h"

#include <charconv>
#include <cstdio>

#include "child_run.h"
#include "engine/core/printable.h"
#include "game/core/language.h"

namespace {

// Reads a number that must fill the whole string: "60" gives 60, but "60x" stops at the x, before
// the end, and is refused, as are an empty string and a leading space or plus. `out` may already
// hold the 60 by then, so it counts only after true.
template <class T>
bool toNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

}  // namespace

// The defaults named in this text are written out by hand; they have to follow the initial values
// in CommandLine, such as 1280x720 and 60 frames per second, when those change.
const char* CommandLine::usage() {
    return "usage: rescue-squad [--headless] [--data-dir DIR] [--assets DIR] [--seed N] [--size WxH]\n"
           "                    [--fps N] [--draw-every N] [--scene N] [--script FILE] [--trace FILE]\n"
           "                    [--ads house|none|reward-instant] [--list-scene-pictures FILE]\n"
           "                    [--lang en|de|es|fr|it] [--monkey EVENTS] [--scene-report]\n"
           "                    [--list-drawn-sizes FILE] [--child MISSION|SECONDS [--child-shots DIR]] "
           "[--help]\n"
           "\n"
           "  --headless       run without a window (a script drives it; frames use a fixed time step)\n"
           "  --data-dir DIR   keep stored settings and analytics in DIR instead of the user's folder\n"
           "  --assets DIR     read the built assets from DIR instead of the folder next to the binary\n"
           "  --seed N         seed of the random source, in a window too (headless runs default to 1)\n"
           "  --size WxH       window or headless frame size in pixels (headless default 1280x720)\n"
           "  --fps N          frames per second of the fixed headless step (default 60)\n"
           "  --draw-every N   headless: draw every N-th frame too (default 0: only the screenshots)\n"
           "  --scene N        open build index N first instead of the main menu\n"
           "  --script FILE    run the commands of FILE (see README); exit 0 when all pass, 1 at a failure\n"
           "  --trace FILE     write scene changes, events, adverts, sounds and stored writes as JSON lines\n"
           "  --ads KIND       advert provider: house (default), none, reward-instant\n"
           "  --lang CODE      speak and write en, de, es, fr or it (default: the grown-up's choice, else\n"
           "                   the device's language; headless English)\n"
           "  --list-scene-pictures FILE\n"
           "                   open every scene once, write the pictures each uses to FILE, and exit\n"
           "  --monkey EVENTS  headless: random taps, holds, drags, waits and the panel, EVENTS from each\n"
           "                   scene (or only --scene N); exit 1 on a hang or a scene it could not leave\n"
           "  --scene-report   with --script: print each scene's peak and resident memory and its worst\n"
           "                   frame entering it, as the scene gives way\n"
           "  --list-drawn-sizes FILE\n"
           "                   at the end, write the largest size each picture was drawn at to FILE\n"
           "  --child MISSION  headless: the one-finger child plays MISSION from its first scene to the\n"
           "                   wash; exit 1 when it gets stuck (MISSION as a number: that many seconds\n"
           "                   of play from the main menu)\n"
           "  --child-shots DIR  with --child: a screenshot before each of the child's moves\n"
           "\n"
           "exit status: 0 played, or every script command passed\n"
           "             1 the run started and failed (a script check, a screenshot or trace not written)\n"
           "             2 nothing could start (a bad option or value, an unreadable or malformed script,\n"
           "               an unusable folder or trace file, missing or damaged assets)\n";
}

namespace {

// Reads one option's value (empty for a flag) into the command line; false with `error` set when the value
// is bad.
using Reader = bool (*)(CommandLine& c, const std::string& v, std::string& error);

// The name is compared whole, dashes included. The reader is a plain function pointer, so a lambda
// in the table can't capture anything and works on the CommandLine it is handed.
struct Option {
    const char* name;
    bool takesValue;
    Reader read;
};

// Gives false whatever the message, so a reader can end in `check || bad(...)`: the message is set
// only when the check has failed.
bool bad(std::string& error, const std::string& message) {
    error = message;
    return false;
}

std::string notValue(const std::string& v) {
    return ", not \"" + eng::printable(v) + "\"";
}

// An empty folder is refused because an empty dataDir or assetsDir already means the default
// place, so `--data-dir ""` would quietly use the player's own folder.
bool readFolder(const char* option, std::string& out, const std::string& v, std::string& error) {
    out = v;
    return !v.empty() || bad(error, std::string(option) + " needs a folder");
}

bool readSize(CommandLine& c, const std::string& v, std::string& error) {
    // Splits at the first small x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
    // "720x2" for the height, which is no number. A missing x is tested before the halves are cut.
    size_t x = v.find('x');
    if (x == std::string::npos || !toNumber(v.substr(0, x), c.width) ||
        !toNumber(v.substr(x + 1), c.height) || c.width < 16 || c.height < 16 || c.width > 8192 ||
        c.height > 8192)
        return bad(error, "--size wants WIDTHxHEIGHT in pixels (16 to 8192)" + notValue(v));
    c.sizeGiven = true;
    return true;
}

bool readChild(CommandLine& c, const std::string& v, std::string& error) {
    c.child = v;
    long secs = 0;
    // A mission name is tried first, then a number above 0. The number is only checked here: the
    // text itself stays in `child`, and ChildRun::run() turns it into seconds with std::stol,
    // which would throw on text that is no number or too large for a long.
    if (!ChildRun::knows(c.child) && (!toNumber(c.child, secs) || secs <= 0))
        return bad(error, "--child wants a mission (" + ChildRun::missionList() + ") or a number of seconds" +
                              notValue(c.child));
    c.headless = true;
    return true;
}

// Readers such as `return c.headless = true` set the flag and report success in one go, since the
// assignment yields true. A new option needs its row here, a field in CommandLine and its lines in
// usage().
const Option kOptions[] = {
    {"--headless", false, [](CommandLine& c, const std::string&, std::string&) { return c.headless = true; }},
    {"--help", false, [](CommandLine& c, const std::string&, std::string&) { return c.help = true; }},
    {"-h", false, [](CommandLine& c, const std::string&, std::string&) { return c.help = true; }},
    {"--data-dir", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         return readFolder("--data-dir", c.dataDir, v, e);
     }},
    {"--assets", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         return readFolder("--assets", c.assetsDir, v, e);
     }},
    {"--seed", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         if (!toNumber(v, c.seed)) return bad(e, "--seed wants a whole number" + notValue(v));
         return c.seedGiven = true;
     }},
    {"--size", true, readSize},
    {"--fps", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         // At least 1, as a fixed step lasts 1 / fps seconds: 60 gives about 0.0167.
         return (toNumber(v, c.fps) && c.fps >= 1 && c.fps <= 1000) ||
                bad(e, "--fps wants a number from 1 to 1000" + notValue(v));
     }},
    {"--draw-every", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         return (toNumber(v, c.drawEvery) && c.drawEvery >= 0) ||
                bad(e, "--draw-every wants a whole number of frames" + notValue(v));
     }},
    {"--scene", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         // Refuses what can't be an index at all; one that the build table lacks passes here and
         // is turned down by GameApp::start().
         if (!toNumber(v, c.scene) || c.scene < 0) return bad(e, "--scene wants a build index" + notValue(v));
         return c.sceneGiven = true;
     }},
    {"--script", true,
     [](CommandLine& c, const std::string& v, std::string&) {
         c.script = v;
         return true;
     }},
    {"--trace", true,
     [](CommandLine& c, const std::string& v, std::string&) {
         c.trace = v;
         return true;
     }},
    {"--list-scene-pictures", true,
     [](CommandLine& c, const std::string& v, std::string&) {
         c.listScenePictures = v;
         return true;
     }},
    {"--scene-report", false,
     [](CommandLine& c, const std::string&, std::string&) { return c.sceneReport = true; }},
    {"--list-drawn-sizes", true,
     [](CommandLine& c, const std::string& v, std::string&) {
         c.listDrawnSizes = v;
         return true;
     }},
    {"--monkey", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         // Must be 1 or more, because 0 in `monkey` means no monkey run when GameApp::run() picks
         // what to do.
         if (!toNumber(v, c.monkey) || c.monkey < 1)
             return bad(e, "--monkey wants a number of events" + notValue(v));
         return c.headless = true;
     }},
    {"--child", true, readChild},
    {"--child-shots", true,
     [](CommandLine& c, const std::string& v, std::string&) {
         c.childShots = v;
         return true;
     }},
    {"--ads", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         // GameApp::start() uses the result of eng::Adverts::parseProvider() for this text without
         // testing it, so a name added here must be known there too.
         c.ads = v;
         return v == "house" || v == "none" || v == "reward-instant" ||
                bad(e, "--ads wants house, none or reward-instant" + notValue(v));
     }},
    {"--lang", true,
     [](CommandLine& c, const std::string& v, std::string& e) {
         c.lang = v;
         // This check is what lets GameApp::chooseLanguage() use the result of fromCode() straight
         // away.
         return Languages::fromCode(v).has_value() ||
                bad(e, "--lang wants en, de, es, fr or it" + notValue(v));
     }},
};

// Matches the whole argument, so "--fps=30" is an unknown option; the value has to be the next
// argument.
const Option* findOption(const std::string& name) {
    for (const Option& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Option* o = findOption(a);
        if (!o) {
            error = "unknown option \"" + eng::printable(a) + "\"";
            return std::nullopt;
        }
        std::string v;
        if (o->takesValue) {
            // The next argument is taken as the value whatever it looks like: "--seed --headless"
            // fails because "--headless" is no number, not because a value is lacking.
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return std::nullopt;
            }
            // Steps over the value, so the loop doesn't take it for an option.
            v = args[++i];
        }
        if (!o->read(c, v, error)) return std::nullopt;
    }
    return c;
}

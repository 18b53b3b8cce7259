#include "command_line.h"

#include <charconv>
#include <cstdio>

#include "child_run.h"
#include "engine/core/printable.h"
#include "game/core/language.h"

namespace {

template <class T>
bool toNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

}  // namespace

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

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--data-dir") {
            if (!value(c.dataDir)) return std::nullopt;
            if (c.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--assets") {
            if (!value(c.assetsDir)) return std::nullopt;
            if (c.assetsDir.empty()) {
                error = "--assets needs a folder";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, c.seed)) {
                error = "--seed wants a whole number, not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
            c.seedGiven = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            if (x == std::string::npos || !toNumber(v.substr(0, x), c.width) ||
                !toNumber(v.substr(x + 1), c.height) || c.width < 16 || c.height < 16 || c.width > 8192 ||
                c.height > 8192) {
                error = "--size wants WIDTHxHEIGHT in pixels (16 to 8192), not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
            c.sizeGiven = true;
        } else if (a == "--fps") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, c.fps) || c.fps < 1 || c.fps > 1000) {
                error = "--fps wants a number from 1 to 1000, not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--draw-every") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, c.drawEvery) || c.drawEvery < 0) {
                error = "--draw-every wants a whole number of frames, not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, c.scene) || c.scene < 0) {
                error = "--scene wants a build index, not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
            c.sceneGiven = true;
        } else if (a == "--script") {
            if (!value(c.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(c.trace)) return std::nullopt;
        } else if (a == "--list-scene-pictures") {
            if (!value(c.listScenePictures)) return std::nullopt;
        } else if (a == "--scene-report") {
            c.sceneReport = true;
        } else if (a == "--list-drawn-sizes") {
            if (!value(c.listDrawnSizes)) return std::nullopt;
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, c.monkey) || c.monkey < 1) {
                error = "--monkey wants a number of events, not \"" + eng::printable(v) + "\"";
                return std::nullopt;
            }
            c.headless = true;
        } else if (a == "--child") {
            if (!value(c.child)) return std::nullopt;
            long secs = 0;
            if (!ChildRun::knows(c.child) && (!toNumber(c.child, secs) || secs <= 0)) {
                error = "--child wants a mission (" + ChildRun::missionList() +
                        ") or a number of seconds, not \"" + eng::printable(c.child) + "\"";
                return std::nullopt;
            }
            c.headless = true;
        } else if (a == "--child-shots") {
            if (!value(c.childShots)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(c.ads)) return std::nullopt;
            if (c.ads != "house" && c.ads != "none" && c.ads != "reward-instant") {
                error = "--ads wants house, none or reward-instant, not \"" + eng::printable(c.ads) + "\"";
                return std::nullopt;
            }
        } else if (a == "--lang") {
            if (!value(c.lang)) return std::nullopt;
            if (!Languages::fromCode(c.lang)) {
                error = "--lang wants en, de, es, fr or it, not \"" + eng::printable(c.lang) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + eng::printable(a) + "\"";
            return std::nullopt;
        }
    }
    return c;
}

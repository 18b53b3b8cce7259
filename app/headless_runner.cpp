/*
 * Runs a script's commands in order against a live engine, and simulated time moves only when a
 * command asks for frames. run() hands each command to execute(), which picks a member function
 * from a table; that function injects input, lets frames pass through frame(), or compares the
 * game's state with what the script expects. Commands that aim at an object go through resolve(),
 * screenRectOf(), centreOf() and locate() to turn a name into a pixel. A false return with `why`
 * filled travels back to run(), which prints it and stops. The game quitting is remembered in
 * quit_, which frame() sets and run() looks at before each command.
 */
#include "headless_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/printable.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/services/analytics.h"
#include "engine/services/stored_settings.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/parental_gate.h"
#include "trace.h"

// The engine and the options are held by reference, so both must outlive the runner; only the
// script's name is its own. The step is fixed here for the whole run: 50 fps gives 0.02 s a frame,
// however long a frame really takes.
HeadlessRunner::HeadlessRunner(eng::Engine& engine, const CommandLine& options, std::string scriptName)
    : engine_(engine), options_(options), scriptName_(std::move(scriptName)), dt_(1.0f / options.fps) {}

bool HeadlessRunner::frame() {
    // Once the game has quit the engine is not stepped again, so callers may keep calling this and
    // just get false.
    if (quit_) return false;
    const Uint64 start = options_.sceneReport ? SDL_GetPerformanceCounter() : 0;
    engine_.frame(dt_);
    // The time is taken before the pacing below, so waiting for the clock does not count as frame
    // time.
    if (options_.sceneReport) reportScenes(start);
    // In a window the frame is shown at the clock's pace (a headless run goes as fast as it can).
    if (!options_.headless) eng::platform::paceScriptFrame(dt_);
    // Read after the step: the frame in which the game asks to quit still runs to its end, but
    // already returns false.
    if (engine_.quitRequested()) quit_ = true;
    return !quit_;
}

bool HeadlessRunner::advance(double seconds) {
    // Rounded, not cut off: at 60 fps the float step is slightly above 1/60, so 0.5 s divides to
    // 29.999998 and truncation would lose a frame; rounding gives 30.
    long n = std::lround(seconds / dt_);
    for (long i = 0; i < n; ++i) {
        if (!frame()) return false;
    }
    return true;
}

// The condition is tested before the first frame and again after each one, so something already
// true costs no frames and passes even with a limit of 0. At 50 fps, 2 s allows 100 frames and 101
// tests. A quit ends the wait as a failure without another test.
bool HeadlessRunner::frameUntil(double within, const std::function<bool()>& done) {
    const long limit = std::lround(within / dt_);
    for (long i = 0; !done(); ++i) {
        if (i >= limit || !frame()) return false;
    }
    return true;
}

// Tries the names from left to right and returns the first active match, so with "a|b" an inactive
// a does not hide an active b. An inactive match is only remembered, to choose the message once
// the whole list has failed; `why` is left alone on success.
eng::GameObject* HeadlessRunner::resolve(const std::string& names, std::string& why) const {
    std::string_view rest = names;
    bool anyInactive = false;
    while (true) {
        size_t bar = rest.find('|');
        std::string_view one = rest.substr(0, bar);
        if (eng::GameObject* go = engine_.scenes().findActive(one)) return go;
        if (engine_.scenes().find(one)) anyInactive = true;
        // No bar left means this was the last name; a single name without a bar ends here on its
        // first pass.
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    why = anyInactive ? "\"" + eng::printable(names) + "\" exists but is not active"
                      : "no object named \"" + eng::printable(names) + "\"";
    return nullptr;
}

bool HeadlessRunner::screenRectOf(eng::GameObject& go, eng::Rect& out) const {
    auto* renderer = engine_.system<eng::Renderer>();
    // An interface item's own rectangle (a collider on one is in canvas units, not the world's), then
    // the collider a tap would hit, then whatever is drawn.
    if (eng::Canvas::of(go)) return renderer && renderer->screenRect(go, out);
    // A collider whose bounds cannot be put on the screen is no failure yet: the object falls
    // through to its drawn rectangle below.
    if (auto* c = go.getComponent<eng::Collider>()) {
        eng::Bounds b = c->bounds();
        if (eng::Renderer::worldBoundsToScreen(b.min.x, b.min.y, b.max.x, b.max.y, out)) return true;
    }
    return renderer && renderer->screenRect(go, out);
}

// Leaves `out` untouched on failure. A rectangle at x 100 with width 40 gives x 120.
bool HeadlessRunner::centreOf(eng::GameObject& go, eng::Vec2& out) const {
    eng::Rect r;
    if (!screenRectOf(go, r)) return false;
    out = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    return true;
}

// Joins the two lookups and keeps their failures apart: resolve() explains a name without an
// active object, and this adds the case of an active object without a rectangle. `at` is written
// only on success.
bool HeadlessRunner::locate(const std::string& names, eng::Vec2& at, std::string& why) const {
    eng::GameObject* go = resolve(names, why);
    if (!go) return false;
    if (!centreOf(*go, at)) {
        why = "\"" + go->path() + "\" has nothing on screen to press";
        return false;
    }
    return true;
}

namespace {
// A script's pixels are those of a 1280 x 720 window, put on the guaranteed 16:9 area, so one script
// plays the same at every --size.
eng::Vec2 scriptPixel(double x, double y) {
    // With a guaranteed area of 1920 x 1080 starting at x 100, y 0, the script's (640, 360)
    // becomes (1060, 540).
    const eng::Rect g = eng::Screen::guaranteedRect();
    return {g.x + static_cast<float>(x) * g.w / 1280.0f, g.y + static_cast<float>(y) * g.h / 720.0f};
}

std::string joined(const std::vector<std::string>& w) {
    std::string s;
    for (auto& x : w) s += (s.empty() ? "" : " ") + x;
    return s;
}
}  // namespace

// A quit during the wait does not fail this command. run() reports it at the next command, and a
// script that ends with the wait still passes.
bool HeadlessRunner::wait(const Script::Command& c, std::string&) {
    advance(c.number);
    return true;
}

bool HeadlessRunner::untilScene(const Script::Command& c, std::string& why) {
    auto& scenes = engine_.scenes();
    const int wanted = static_cast<int>(c.number);
    // The active scene is asked for anew on each test, since it can change with any frame.
    if (!frameUntil(c.within, [&] { return scenes.active().buildIndex() == wanted; })) {
        why = "scene " + std::to_string(wanted) + " did not open within " + std::to_string(c.within) +
              " s; scene " + std::to_string(scenes.active().buildIndex()) + " is open";
        return false;
    }
    // Open means started too: one frame runs the new scene's start steps.
    frame();
    return true;
}

bool HeadlessRunner::untilActive(const Script::Command& c, std::string& why) {
    std::string ignored;
    // resolve() gives a reason on each failed test, but the message below, with the time limit,
    // replaces it.
    if (!frameUntil(c.within, [&] { return resolve(c.words[0], ignored) != nullptr; })) {
        why = "\"" + eng::printable(c.words[0]) + "\" did not become active within " +
              std::to_string(c.within) + " s";
        return false;
    }
    return true;
}

bool HeadlessRunner::untilVisible(const Script::Command& c, std::string& why) {
    // Well inside the view: the centre at least a tenth of the guaranteed area's size from each of its
    // edges, so a script passes alike on every screen shape.
    const eng::Rect view = eng::Screen::guaranteedRect();
    // The object is located again on each test, so one that moves or appears later is followed.
    // For a view of 1280 x 720 at the origin, the centre must lie within x 128 to 1152 and y 72 to
    // 648.
    auto visible = [&] {
        std::string ignored;
        eng::Vec2 at;
        return locate(c.words[0], at, ignored) && at.x >= view.x + view.w * 0.1f &&
               at.x <= view.x + view.w * 0.9f && at.y >= view.y + view.h * 0.1f &&
               at.y <= view.y + view.h * 0.9f;
    };
    if (!frameUntil(c.within, visible)) {
        why = "\"" + eng::printable(c.words[0]) + "\" did not come into view within " +
              std::to_string(c.within) + " s";
        return false;
    }
    return true;
}

// Shared by three commands: a tap runs both halves below, a press only the first and a release
// only the second. A press therefore leaves the pointer down for the commands after it until
// something releases it.
bool HeadlessRunner::pointer(const Script::Command& c, std::string& why) {
    auto* input = engine_.system<eng::Input>();
    eng::Vec2 at = scriptPixel(c.number, c.number2);
    // With a point given, no name is looked up; otherwise locate() overwrites the pixel computed
    // above.
    if (!c.hasPoint && !locate(c.words[0], at, why)) return false;
    if (c.op != Script::Op::Release) {
        input->injectPointer(at.x, at.y, true);
        // A frame follows each change, so the game runs once with the pointer down and once with
        // it up.
        frame();
    }
    if (c.op != Script::Op::Press) {
        input->injectPointer(at.x, at.y, false);
        frame();
    }
    return true;
}

bool HeadlessRunner::drag(const Script::Command& c, std::string& why) {
    auto* input = engine_.system<eng::Input>();
    eng::Vec2 from = scriptPixel(c.number, c.number2);
    eng::Vec2 to = scriptPixel(c.endX, c.endY);
    // Both ends are found before the pointer goes down, so a missing target fails without leaving
    // a press behind. They are then fixed: a target that moves during the drag is not followed.
    if ((!c.hasPoint && !locate(c.words[0], from, why)) || (!c.hasEndPoint && !locate(c.words[1], to, why)))
        return false;
    input->injectPointer(from.x, from.y, true);
    frame();
    // At least one step, which also keeps the division below away from zero when the duration is
    // 0. At 60 fps a drag over 0.5 s takes 30 moves, plus one frame for the press and one for the
    // release.
    long n = std::max(1L, std::lround(c.over / dt_));
    for (long i = 1; i <= n; ++i) {
        eng::Vec2 p = eng::Vec2::lerp(from, to, static_cast<float>(i) / n);
        input->injectPointer(p.x, p.y, true);
        // The game quitting midway is not this command's failure; run() names it if another
        // command follows.
        if (!frame()) return true;
    }
    input->injectPointer(to.x, to.y, false);
    frame();
    return true;
}

// Any word but "left" means the right key. No frame runs here, so the game can react only once a
// later command steps it.
bool HeadlessRunner::key(const Script::Command& c, std::string&) {
    engine_.system<eng::Input>()->injectKey(
        c.words[0] == "left" ? eng::Input::Key::Left : eng::Input::Key::Right, c.flag);
    return true;
}

bool HeadlessRunner::setPref(const Script::Command& c, std::string&) {
    eng::StoredSettings::setInt(c.words[0], static_cast<int32_t>(c.number));
    return true;
}

// Compares at once, without running a frame; a script that has to wait for a scene uses
// untilScene() first.
bool HeadlessRunner::expectScene(const Script::Command& c, std::string& why) {
    const int open = engine_.scenes().active().buildIndex();
    if (open == static_cast<int>(c.number)) return true;
    why = "scene " + std::to_string(open) + " is open";
    return false;
}

bool HeadlessRunner::expectPref(const Script::Command& c, std::string& why) {
    int32_t v = eng::StoredSettings::getInt(c.words[0]);
    if (v == static_cast<int32_t>(c.number)) return true;
    why = "\"" + eng::printable(c.words[0]) + "\" is " + std::to_string(v);
    return false;
}

bool HeadlessRunner::expectState(const Script::Command& c, std::string& why) {
    auto text = GameManager::Instance().fieldText(c.words[0]);
    if (!text) {
        why = "GameManager has no field \"" + eng::printable(c.words[0]) + "\"";
        return false;
    }
    // Numbers compare by value (0.5 and 0.50), and only when both sides are wholly numbers: a bool's
    // "true" or "false" would read as 0 and match any expected 0.
    auto number = [](const std::string& s, double& out) {
        char* end = nullptr;
        out = std::strtod(s.c_str(), &end);
        // The whole text must have been read, so "3x" is no number. The empty string needs its own
        // test, because strtod stops at its end at once and would seem to have read it all.
        return !s.empty() && end && *end == '\0';
    };
    double want = 0, have = 0;
    const bool numeric = number(c.words[1], want) && number(*text, have);
    // Equal text passes first, which covers words such as "true". Otherwise 0.33333 matches an
    // expected 0.3333, as they differ by 0.00003, while 0.334 does not.
    if (*text == c.words[1] || (numeric && std::fabs(have - want) < 1e-4)) return true;
    why = c.words[0] + " is " + *text;
    return false;
}

// The flag is the state wanted. When it is false, an object that does not exist passes just like
// an inactive one.
bool HeadlessRunner::expectActive(const Script::Command& c, std::string& why) {
    std::string ignored;
    bool active = resolve(c.words[0], ignored) != nullptr;
    if (active == c.flag) return true;
    why = "\"" + eng::printable(c.words[0]) + "\" is " +
          (active                              ? "active"
           : engine_.scenes().find(c.words[0]) ? "not active"
                                               : "missing");
    return false;
}

bool HeadlessRunner::expectEvent(const Script::Command& c, std::string& why) {
    auto* analytics = engine_.system<eng::Analytics>();
    if (analytics && analytics->sent(c.words)) return true;
    why = "no event \"" + eng::printable(joined(c.words)) + "\" was sent";
    // The last event sent is added as a hint; back() may only be called on a list that is not
    // empty.
    if (analytics && !analytics->events().empty()) {
        why += "; the last was \"" + joined(analytics->events().back().names) + "\"";
    }
    return false;
}

bool HeadlessRunner::screenshot(const Script::Command& c, std::string& why) {
    auto* renderer = engine_.system<eng::Renderer>();
    std::string err;
    if (renderer && renderer->screenshot(c.words[0], &err)) return true;
    why = "cannot write the screenshot: " + err;
    return false;
}

bool HeadlessRunner::dumpTo(const Script::Command& c, std::string& why) {
    return dump(c.words[0], why);
}

bool HeadlessRunner::memory(const Script::Command& c, std::string&) {
    printMemory(c.words[0]);
    return true;
}

bool HeadlessRunner::answerGate(const Script::Command&, std::string& why) {
    const ParentalGate* gate = nullptr;
    for (auto& o : engine_.scenes().active().objects()) {
        // Destroyed objects can still be in the scene's list, so they are passed over. Without a
        // break, the last asking gate in the list is the one answered.
        auto* g = o->destroyed() ? nullptr : o->getComponent<ParentalGate>();
        if (g && g->asking()) gate = g;
    }
    if (!gate) {
        why = "no grown-ups' gate is asking";
        return false;
    }
    auto* input = engine_.system<eng::Input>();
    // The answer is turned into text once, before the first tap, so the gate is not read again
    // while the taps change the game. For 42 this taps GateKey4 and then GateKey2, two frames
    // each.
    for (char digit : std::to_string(gate->answer())) {
        eng::Vec2 at;
        if (!locate(std::string("GateKey") + digit, at, why)) return false;
        input->injectPointer(at.x, at.y, true);
        frame();
        input->injectPointer(at.x, at.y, false);
        frame();
    }
    return true;
}

bool HeadlessRunner::execute(const Script::Command& c, std::string& why) {
    using Op = Script::Op;
    using Run = bool (HeadlessRunner::*)(const Script::Command&, std::string&);
    // One entry a command, in the order of Script::Op.
    static constexpr std::pair<Op, Run> kRuns[] = {
        {Op::Wait, &HeadlessRunner::wait},
        {Op::UntilScene, &HeadlessRunner::untilScene},
        {Op::UntilActive, &HeadlessRunner::untilActive},
        {Op::UntilVisible, &HeadlessRunner::untilVisible},
        {Op::Tap, &HeadlessRunner::pointer},
        {Op::Press, &HeadlessRunner::pointer},
        {Op::Release, &HeadlessRunner::pointer},
        {Op::Drag, &HeadlessRunner::drag},
        {Op::Key, &HeadlessRunner::key},
        {Op::SetPref, &HeadlessRunner::setPref},
        {Op::ExpectScene, &HeadlessRunner::expectScene},
        {Op::ExpectPref, &HeadlessRunner::expectPref},
        {Op::ExpectState, &HeadlessRunner::expectState},
        {Op::ExpectActive, &HeadlessRunner::expectActive},
        {Op::ExpectEvent, &HeadlessRunner::expectEvent},
        {Op::Screenshot, &HeadlessRunner::screenshot},
        {Op::Dump, &HeadlessRunner::dumpTo},
        {Op::Memory, &HeadlessRunner::memory},
        {Op::AnswerGate, &HeadlessRunner::answerGate},
    };
    // Relies on AnswerGate being the last value of Script::Op; a command added after it must take
    // its place here.
    static_assert(std::size(kRuns) == static_cast<size_t>(Op::AnswerGate) + 1, "a command without a run");
    // Runs at compile time and checks that entry i belongs to operation i. Two swapped entries
    // would otherwise compile and run the wrong command.
    static_assert(
        [] {
            for (size_t i = 0; i < std::size(kRuns); ++i) {
                if (kRuns[i].first != static_cast<Op>(i)) return false;
            }
            return true;
        }(),
        "the runs follow the order of Script::Op");
    // The operation's value is the index, which the two checks above make valid without a search.
    return (this->*kRuns[static_cast<size_t>(c.op)].second)(c, why);
}

int HeadlessRunner::run(const Script& script) {
    const auto& cmds = script.commands();
    for (size_t i = 0; i < cmds.size(); ++i) {
        // Tested before a command and not after it, so a quit during the last command still counts
        // as a pass.
        if (quit_) {
            std::fprintf(stderr, "rescue-squad: %s line %d: the game had quit\n", scriptName_.c_str(),
                         cmds[i].line);
            return 1;
        }
        std::string why;
        // The first failure ends the run, since later commands build on the state the earlier ones
        // were to reach.
        if (!execute(cmds[i], why)) {
            std::fprintf(stderr, "rescue-squad: %s line %d: %s\n", scriptName_.c_str(), cmds[i].line,
                         why.c_str());
            return 1;
        }
    }
    if (options_.sceneReport) {
        // A scene's line is otherwise printed only when another scene replaces it, so the last one
        // is printed here. A failed run returns earlier and prints neither line.
        printSceneReport();
        // Each scene's report restarts the system's peak, so the run's is the largest of theirs.
        std::printf("run: peak %.1f MiB\n", runPeak_);
    }
    return 0;
}

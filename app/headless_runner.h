#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "engine/core/vec2.h"
#include "engine/render/rect.h"
#include "script.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// Plays a script against the running game with a fixed frame time (1 / --fps seconds): advances
// frames, injects the pointer and keys, checks what it is told to expect. The first failure ends
// the run with one line on stderr naming the script line and what was found instead.
class HeadlessRunner {
  public:
    HeadlessRunner(eng::Engine& engine, const CommandLine& options, std::string scriptName);
    // 0 when every command passed (or the game quit after the last one), 1 otherwise.
    int run(const Script& script);

  private:
    // One frame; false once the game has asked to quit.
    bool frame();
    bool advance(double seconds);
    // Frames until `done` holds, for at most `within` seconds; false when it never did (or the game quit).
    bool frameUntil(double within, const std::function<bool()>& done);
    // The first of "a|b|c" that exists and is active; nullptr with `why` set otherwise.
    eng::GameObject* resolve(const std::string& names, std::string& why) const;
    // Where an object is on screen as a tap sees it; false when it has no place there.
    bool screenRectOf(eng::GameObject& go, eng::Rect& out) const;
    bool centreOf(eng::GameObject& go, eng::Vec2& out) const;
    bool locate(const std::string& names, eng::Vec2& at, std::string& why) const;
    bool execute(const Script::Command& c, std::string& why);
    // The commands, one each (tap, press and release share `pointer`); false with `why` on a failure.
    bool wait(const Script::Command& c, std::string& why);
    bool untilScene(const Script::Command& c, std::string& why);
    bool untilActive(const Script::Command& c, std::string& why);
    bool untilVisible(const Script::Command& c, std::string& why);
    bool pointer(const Script::Command& c, std::string& why);
    bool drag(const Script::Command& c, std::string& why);
    bool key(const Script::Command& c, std::string& why);
    bool setPref(const Script::Command& c, std::string& why);
    bool expectScene(const Script::Command& c, std::string& why);
    bool expectPref(const Script::Command& c, std::string& why);
    bool expectState(const Script::Command& c, std::string& why);
    bool expectActive(const Script::Command& c, std::string& why);
    bool expectEvent(const Script::Command& c, std::string& why);
    bool screenshot(const Script::Command& c, std::string& why);
    bool dumpTo(const Script::Command& c, std::string& why);
    bool memory(const Script::Command& c, std::string& why);
    bool dump(const std::string& path, std::string& why) const;
    void printMemory(const std::string& label) const;

    eng::Engine& engine_;
    const CommandLine& options_;
    std::string scriptName_;
    float dt_;
    bool quit_ = false;
};

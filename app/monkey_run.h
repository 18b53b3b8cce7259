#pragma once

#include <string>

#include "command_line.h"

namespace eng {
class Engine;
}

// `--monkey EVENTS`: opens each scene of the build table in turn (or only `--scene N`), as the game
// would open it first, and plays EVENTS monkey events from there, wherever they lead. Prints, per
// starting scene, the event that first left it and the scenes reached, then the totals. A frame that
// runs longer than the watchdog's limit ends the process with status 1; a crash or a sanitizer report
// ends it on its own.
class MonkeyRun {
  public:
    MonkeyRun(eng::Engine& engine, const CommandLine& options);
    // 0 when every starting scene but the showcase was left within its events, 1 otherwise.
    int run();

  private:
    eng::Engine& engine_;
    const CommandLine& options_;
};

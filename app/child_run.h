#pragma once

#include <string>

#include "command_line.h"

namespace eng {
class Engine;
}

// `--child MISSION|SECONDS`: the one-finger child (game/core/child_player.h) plays a mission from its
// first scene (the vehicle selection, or the gameplay choice for the stadium) through the hub, the
// assembly and the mission to the wash and back to a choosing screen, with what the missions before
// it open already stored. A grown-up's wish points it at the mission's vehicle and card; everything
// else it finds on the screen. Prints the game time each scene was first reached and, at the end,
// the time it took or where it got stuck (scene, game time, last voice, what it last tried).
class ChildRun {
  public:
    ChildRun(eng::Engine& engine, const CommandLine& options) : engine_(engine), options_(options) {}
    // 0 when the mission was finished (for the chases with ten or more caught) within its game time,
    // 1 otherwise; a number of seconds always gives 0 unless a frame hangs.
    int run();

    static bool knows(const std::string& mission);
    // The mission names, separated by commas.
    static std::string missionList();

  private:
    eng::Engine& engine_;
    const CommandLine& options_;
};

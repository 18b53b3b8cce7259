#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "game_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "rescue-squad: %s\n%s", error.c_str(), CommandLine::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (options->headless && options->script.empty()) {
        std::fprintf(stderr, "rescue-squad: --headless needs --script FILE\n%s", CommandLine::usage());
        return 2;
    }
    GameApp app(std::move(*options));
    return app.run();
}

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "command_line.h"
#include "engine/platform/platform.h"
#include "game_app.h"

namespace {

int play(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are big blocks freed when their scene goes: a fixed threshold keeps each one in its own
    // mapping, so its memory goes back to the system instead of staying in the heap (glibc otherwise
    // raises the threshold after the first such free).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "rescue-squad: %s (--help lists the options)\n", error.c_str());
        return GameApp::kCouldNotStart;
    }
    if (options->help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (options->headless && options->script.empty() && options->listScenePictures.empty() &&
        options->monkey == 0 && options->child.empty()) {
        std::fprintf(stderr, "rescue-squad: --headless needs --script FILE (--help lists the options)\n");
        return GameApp::kCouldNotStart;
    }
    GameApp app(std::move(*options));
    return app.run();
}

}  // namespace

int main(int argc, char** argv) {
    return eng::platform::finish(play(argc, argv));
}

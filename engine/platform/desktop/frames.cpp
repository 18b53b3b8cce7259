#include <SDL.h>

#include "engine/platform/platform.h"

namespace eng::platform {

void runFrames(std::function<bool()> frame) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (true) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!frame()) return;
        // Without vsync the loop holds about 60 frames a second on its own.
        const double left = 1.0 / 60.0 - static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000.0 * 0.9));
    }
}

void paceScriptFrame(double) {}

int finish(int status) {
    return status;
}

}  // namespace eng::platform

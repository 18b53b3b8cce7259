#include <emscripten.h>

#include "engine/platform/platform.h"

namespace eng::platform {

namespace {

std::function<bool()>* loopFrame = nullptr;

void oneFrame(void*) {
    if (!(*loopFrame)()) emscripten_cancel_main_loop();
}

// Yields to the browser until its next display frame, and on until the page's clock has caught up with
// `gameSeconds` (a script's fixed steps may be shorter than a display frame). A slow page plays slower
// than the clock, never skipping a step.
// The body is JavaScript, which clang-format would split ("= >", "== =").
// clang-format off
EM_ASYNC_JS(void, waitForDisplayFrame, (double gameSeconds), {
    const now = () => performance.now() / 1000;
    if (Module.scriptClockStart === undefined) Module.scriptClockStart = now() - gameSeconds;
    do {
        await new Promise(resolve => requestAnimationFrame(resolve));
    } while (now() - Module.scriptClockStart < gameSeconds - 0.001);
});
// clang-format on

EM_JS(void, tellPageFinished, (int status), {
    if (Module.onGameFinished) Module.onGameFinished(status);
});

double scriptSeconds = 0;

}  // namespace

void runFrames(std::function<bool()> frame) {
    loopFrame = new std::function<bool()>(std::move(frame));
    // At the display's rate; simulating an endless loop leaves the caller's stack as it is, so what the
    // frame refers to there stays valid.
    emscripten_set_main_loop_arg(&oneFrame, nullptr, 0, 1);
}

void paceScriptFrame(double dt) {
    scriptSeconds += dt;
    waitForDisplayFrame(scriptSeconds);
}

int finish(int status) {
    tellPageFinished(status);
    return status;
}

}  // namespace eng::platform

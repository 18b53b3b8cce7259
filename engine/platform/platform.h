#pragma once

#include <functional>
#include <future>
#include <string>
#include <type_traits>
#include <utility>

// What differs between the desktop and the browser build. Each function lives in one small file under
// desktop/ and under web/; CMake builds the folder of the target platform (RS_PLATFORM).
namespace eng::platform {

// Calls `frame` about 60 times a second until it returns false. The desktop loops here and returns
// then; the browser calls it once per display frame from its own loop, and this call never returns.
void runFrames(std::function<bool()> frame);

// A scripted run in a window, after each frame of `dt` game seconds: keeps the game no faster than the
// clock. The desktop's vsync already does; the browser hands the frame to the page and waits for its
// next display frame.
void paceScriptFrame(double dt);

// Whether work may run on another thread: the browser build has none.
bool hasThreads();

// Runs `work` on a thread of its own where there are threads, and at once otherwise; the future is
// ready when the work is done.
template <class F>
std::future<std::invoke_result_t<std::decay_t<F>>> inBackground(F&& work) {
    if (hasThreads()) return std::async(std::launch::async, std::forward<F>(work));
    std::packaged_task<std::invoke_result_t<std::decay_t<F>>()> task(std::forward<F>(work));
    auto done = task.get_future();
    task();
    return done;
}

// Where per-user data lives when no folder is given; empty with `error` set when there is none.
std::string preferencesFolder(std::string* error);

// A file in the data folder was written and closed. The desktop has already synced it; the browser
// copies the folder into its lasting storage (IndexedDB), reports a failure on the console and retries
// until it succeeds.
void dataWritten();

// The process ends with `status`: the browser tells its page; returns `status`.
int finish(int status);

}  // namespace eng::platform

#include "monkey_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/services/device_services.h"
#include "game/core/game_manager.h"
#include "game/core/monkey.h"
#include "game/scenes/game_build_table.h"
#include "watchdog.h"

namespace {

// What the watchdog reports; written by the main thread, read by the watchdog's.
std::atomic<int> gStart{-1}, gScene{-1};
std::atomic<long> gEvent{0};

// Lists the positions that are set, separated by blanks: {false, true, false, true} gives "1 3",
// and a set with nothing in it gives "none".
std::string indices(const std::vector<bool>& set) {
    std::string out;
    for (size_t i = 0; i < set.size(); ++i) {
        if (!set[i]) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(i);
    }
    return out.empty() ? "none" : out;
}

// Longer than any frame takes in the sanitizer build, scene changes included (about 1 s at most).
constexpr double kHangSeconds = 20.0;

using Clock = std::chrono::steady_clock;

// Reads the device services' record for the exit question answered yes.
class QuitWatch {
  public:
    explicit QuitWatch(eng::DeviceServices* device) : device_(device) {}
    // Whether the exit question was answered yes since the last look.
    bool since() {
        bool quit = false;
        if (!device_) return quit;
        for (; seen_ < device_->calls().size(); ++seen_)
            quit = quit || device_->calls()[seen_].name == "quit";
        return quit;
    }

  private:
    eng::DeviceServices* device_;
    size_t seen_ = 0;
};

// What every starting scene adds to the closing line.
struct Totals {
    std::vector<bool> everVisited;
    std::vector<int> stayed;  // starting scenes never left
    long events = 0, frames = 0;
    double slowest = 0;
    int slowestScene = -1;
};

// The starting scenes (every scene of the build table, or only --scene N); `highest` the largest index.
std::vector<int> startingScenes(eng::Engine& engine, const CommandLine& options, int& highest) {
    std::vector<int> starts;
    highest = 0;
    for (const auto& entry : engine.scenes().table().entries()) {
        if (!options.sceneGiven || entry.index == options.scene) starts.push_back(entry.index);
        highest = std::max(highest, entry.index);
    }
    return starts;
}

// Plays the monkey's events from `start`, counting them into `totals`, and prints the scene's line.
void playFrom(eng::Engine& engine, const CommandLine& options, int start, QuitWatch& quit, Watchdog& watchdog,
              Totals& totals) {
    const float dt = 1.0f / static_cast<float>(options.fps);
    gStart = start;
    // As `--scene N` would open it: a fresh game state (the state one scene leaves would take the
    // next into places no play reaches), time running, the stored settings as the data folder has them.
    auto openFresh = [&] {
        GameManager::resetForTests();
        eng::Time::setTimeScale(1.0f);
        engine.scenes().loadScene(start);
        engine.scenes().applyPending();
    };
    openFresh();
    std::vector<bool> visited(totals.everVisited.size(), false);
    auto frame = [&] {
        const Clock::time_point t0 = Clock::now();
        engine.frame(dt);
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        watchdog.beat();
        const int at = engine.scenes().active().buildIndex();
        gScene = at;
        if (at >= 0 && at < static_cast<int>(visited.size())) visited[static_cast<size_t>(at)] = true;
        if (took > totals.slowest) {
            totals.slowest = took;
            totals.slowestScene = at;
        }
        ++totals.frames;
    };
    frame();
    Monkey monkey(engine, options.seed * 1000003ull + static_cast<unsigned>(start), dt, frame);
    quit.since();
    long leftAt = 0;
    int restarts = 0;
    for (long e = 0; e < options.monkey; ++e) {
        gEvent = e;
        monkey.event();
        if (!leftAt && engine.scenes().active().buildIndex() != start) leftAt = e + 1;
        // The exit question answered yes: the child starts the game again, here.
        if (quit.since()) {
            ++restarts;
            openFresh();
            frame();
        }
    }
    totals.events += options.monkey;
    for (size_t i = 0; i < visited.size(); ++i) totals.everVisited[i] = totals.everVisited[i] || visited[i];
    if (!leftAt && start != scene::Showcase) totals.stayed.push_back(start);
    std::printf("scene %d: %s; quit %d times; reached %s\n", start,
                leftAt ? ("left at event " + std::to_string(leftAt)).c_str() : "never left", restarts,
                indices(visited).c_str());
    std::fflush(stdout);
}

// Prints the closing line (and the scenes never left); the run's exit status.
int report(const Totals& totals, double took, long events) {
    std::printf(
        "monkey: %ld events, %ld frames in %.1f s; slowest frame %.3f s (scene %d); scenes reached: %s\n",
        totals.events, totals.frames, took, totals.slowest, totals.slowestScene,
        indices(totals.everVisited).c_str());
    if (totals.stayed.empty()) return 0;
    std::vector<bool> set(totals.everVisited.size(), false);
    for (int s : totals.stayed) set[static_cast<size_t>(s)] = true;
    std::fprintf(stderr, "rescue-squad: the monkey could not leave scene(s) %s within %ld events\n",
                 indices(set).c_str(), events);
    return 1;
}

}  // namespace

MonkeyRun::MonkeyRun(eng::Engine& engine, const CommandLine& options) : engine_(engine), options_(options) {}

int MonkeyRun::run() {
    const Clock::time_point began = Clock::now();
    int highest = 0;
    const std::vector<int> starts = startingScenes(engine_, options_, highest);
    Totals totals;
    totals.everVisited.assign(static_cast<size_t>(highest) + 1, false);
    QuitWatch quit(engine_.system<eng::DeviceServices>());
    Watchdog watchdog(kHangSeconds, [] {
        std::fprintf(stderr, "the monkey started in scene %d, at event %ld, in scene %d\n", gStart.load(),
                     gEvent.load(), gScene.load());
    });
    std::printf("monkey: seed %llu, %ld events from each of %zu scenes\n", options_.seed, options_.monkey,
                starts.size());
    for (int start : starts) playFrom(engine_, options_, start, quit, watchdog, totals);
    return report(totals, std::chrono::duration<double>(Clock::now() - began).count(), options_.monkey);
}

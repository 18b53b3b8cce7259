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

}  // namespace

MonkeyRun::MonkeyRun(eng::Engine& engine, const CommandLine& options) : engine_(engine), options_(options) {}

int MonkeyRun::run() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    std::vector<int> starts;
    int highest = 0;
    for (const auto& entry : engine_.scenes().table().entries()) {
        if (!options_.sceneGiven || entry.index == options_.scene) starts.push_back(entry.index);
        highest = std::max(highest, entry.index);
    }
    std::vector<bool> everVisited(static_cast<size_t>(highest) + 1, false);
    std::vector<int> stayed;
    const float dt = 1.0f / static_cast<float>(options_.fps);
    auto* device = engine_.system<eng::DeviceServices>();
    size_t callsSeen = 0;
    // Whether the exit question was answered yes since the last look.
    auto quitSince = [&] {
        bool quit = false;
        if (!device) return quit;
        for (; callsSeen < device->calls().size(); ++callsSeen)
            quit = quit || device->calls()[callsSeen].name == "quit";
        return quit;
    };

    Watchdog watchdog(kHangSeconds, [] {
        std::fprintf(stderr, "the monkey started in scene %d, at event %ld, in scene %d\n", gStart.load(),
                     gEvent.load(), gScene.load());
    });
    long totalEvents = 0, totalFrames = 0;
    double slowest = 0;
    int slowestScene = -1;
    std::printf("monkey: seed %llu, %ld events from each of %zu scenes\n", options_.seed, options_.monkey,
                starts.size());
    for (int start : starts) {
        gStart = start;
        // As `--scene N` would open it: a fresh game state (the state one scene leaves would take the
        // next into places no play reaches), time running, the stored settings as the data folder has them.
        auto openFresh = [&] {
            GameManager::resetForTests();
            eng::Time::setTimeScale(1.0f);
            engine_.scenes().loadScene(start);
            engine_.scenes().applyPending();
        };
        openFresh();
        std::vector<bool> visited(everVisited.size(), false);
        auto frame = [&] {
            const Clock::time_point t0 = Clock::now();
            engine_.frame(dt);
            const double took = std::chrono::duration<double>(Clock::now() - t0).count();
            watchdog.beat();
            const int at = engine_.scenes().active().buildIndex();
            gScene = at;
            if (at >= 0 && at < static_cast<int>(visited.size())) visited[static_cast<size_t>(at)] = true;
            if (took > slowest) {
                slowest = took;
                slowestScene = at;
            }
            ++totalFrames;
        };
        frame();
        Monkey monkey(engine_, options_.seed * 1000003ull + static_cast<unsigned>(start), dt, frame);
        quitSince();
        long leftAt = 0;
        int restarts = 0;
        for (long e = 0; e < options_.monkey; ++e) {
            gEvent = e;
            monkey.event();
            if (!leftAt && engine_.scenes().active().buildIndex() != start) leftAt = e + 1;
            // The exit question answered yes: the child starts the game again, here.
            if (quitSince()) {
                ++restarts;
                openFresh();
                frame();
            }
        }
        totalEvents += options_.monkey;
        for (size_t i = 0; i < visited.size(); ++i) everVisited[i] = everVisited[i] || visited[i];
        if (!leftAt && start != scene::Showcase) stayed.push_back(start);
        std::printf("scene %d: %s; quit %d times; reached %s\n", start,
                    leftAt ? ("left at event " + std::to_string(leftAt)).c_str() : "never left", restarts,
                    indices(visited).c_str());
        std::fflush(stdout);
    }
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf(
        "monkey: %ld events, %ld frames in %.1f s; slowest frame %.3f s (scene %d); scenes reached: %s\n",
        totalEvents, totalFrames, took, slowest, slowestScene, indices(everVisited).c_str());
    if (!stayed.empty()) {
        std::vector<bool> set(everVisited.size(), false);
        for (int s : stayed) set[static_cast<size_t>(s)] = true;
        std::fprintf(stderr, "rescue-squad: the monkey could not leave scene(s) %s within %ld events\n",
                     indices(set).c_str(), options_.monkey);
        return 1;
    }
    return 0;
}

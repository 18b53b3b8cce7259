#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Launch to the first drawn frame of the main menu: the real binary, headless, runs a script of one
// frame and exits. The figure includes process start, SDL, the asset check, the engine and its
// services, building scene 0, one frame drawn, and the exit.
static void BM_StartToFirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("rs-bench-start-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "one_frame.txt") << "wait 0.0167\n";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null '") + RS_GAME_BINARY +
                      "' --headless --draw-every 1 --assets '" RS_ASSETS_DIR "' --data-dir '" +
                      (dir / "data").string() + "' --script '" + (dir / "one_frame.txt").string() +
                      "' > /dev/null 2>&1";
    for (auto _ : state) {
        int rc = std::system(cmd.c_str());
        if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) state.SkipWithError("the game did not run");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One stored-setting write (temporary file, fsync, link of the previous copy, rename, fsync of the
// folder), timed one by one over 1,000 writes: the median and the worst matter, not the mean.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/stored_settings.h"

namespace {

void BM_StoredSettingWrite(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rs_bench_settings_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<double> micros;
    for (auto _ : state) {
        eng::StoredSettings s(dir.string());
        // A file the size of the game's: about forty keys.
        for (int k = 0; k < 40; ++k) s.set("key" + std::to_string(k), k);
        micros.clear();
        for (int i = 0; i < 1000; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            s.set("Coins", i + 1);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    fs::remove_all(dir);
}
BENCHMARK(BM_StoredSettingWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

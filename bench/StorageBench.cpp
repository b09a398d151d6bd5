#include "engine/storage/SettingsStore.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// 10,000 stored-settings writes to a file, as the game makes them (a coin count changing), each
// timed on its own: the worst one is what a frame can hit.
void BM_SettingsWriteWorstOf10000(benchmark::State& state) {
    namespace fs = std::filesystem;
    constexpr int kWrites = 10000;
    const fs::path dir = fs::temp_directory_path() / ("plowday-bench-" + std::to_string(getpid()));
    std::vector<double> micros(kWrites);
    double worst = 0;
    double median = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        auto store = engine::SettingsStore::openInDataDir(dir);
        state.ResumeTiming();
        for (int i = 0; i < kWrites; ++i) {
            auto start = std::chrono::steady_clock::now();
            store->setInt("v_Cash", i);
            micros[i] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
        }
        state.PauseTiming();
        store.reset();
        std::sort(micros.begin(), micros.end());
        worst = std::max(worst, micros.back());
        median = micros[kWrites / 2];
        state.ResumeTiming();
    }
    fs::remove_all(dir);
    state.counters["worst_us"] = worst;
    state.counters["median_us"] = median;
}
BENCHMARK(BM_SettingsWriteWorstOf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Warm starts of the client: `vexlin --headless --exit-when-settled
// --trace-startup` against the local test broker, in a home of its own that
// the first, untimed run fills. The time measured is from the process's start to its first frame
// drawn; settled_ms is when start-up settled on Home.
#include "BuildPaths.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

struct StartupFigures {
    std::optional<double> firstFrameMs;
    std::optional<double> settledMs;
};

// The milliseconds of a traced step out of one line of the client's output.
std::optional<double> stepAt(const std::string& line, const std::string& step) {
    const std::string prefix = "vexlin: start-up: " + step + " at ";
    if (!line.starts_with(prefix)) return std::nullopt;
    return std::stod(line.substr(prefix.size()));
}

StartupFigures startClient(const std::filesystem::path& home) {
    const std::string h = home.string();
    const std::string command = "cd '" VEXLIN_SOURCE_DIR "' && HOME='" + h + "' XDG_CONFIG_HOME='" + h +
                                "/config' XDG_CACHE_HOME='" + h + "/cache' XDG_DATA_HOME='" + h +
                                "/data' GSETTINGS_BACKEND=memory bash scripts/with-test-broker '" VEXLIN_TEST_BROKER
                                "' '" VEXLIN_EXECUTABLE "' --headless --exit-when-settled --trace-startup 2>&1";
    StartupFigures figures;
    FILE* output = popen(command.c_str(), "r");
    if (!output) return figures;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output)) {
        const std::string line(buffer);
        if (const auto at = stepAt(line, "first frame drawn")) figures.firstFrameMs = at;
        if (const auto at = stepAt(line, "start-up settled")) figures.settledMs = at;
    }
    pclose(output);
    return figures;
}

void BM_WarmStartToFirstFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a home for the client");
        return;
    }
    const std::filesystem::path home(pattern);
    for (const char* folder : {"config", "cache", "data"}) std::filesystem::create_directories(home / folder);
    // The first start fills the caches and settings: the ones timed are warm.
    startClient(home);
    double settled = 0;
    for (auto _ : state) {
        const StartupFigures figures = startClient(home);
        if (!figures.firstFrameMs || !figures.settledMs) {
            state.SkipWithError("the client did not report its first frame and settling");
            break;
        }
        state.SetIterationTime(*figures.firstFrameMs / 1000);
        settled += *figures.settledMs;
    }
    state.counters["settled_ms"] = settled / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["target_first_frame_ms"] = 300;
    state.counters["target_settled_ms"] = 1000;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_WarmStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

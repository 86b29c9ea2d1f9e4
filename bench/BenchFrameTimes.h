#pragma once

// The time of each frame of a benchmark, for the percentiles that a mean
// hides: a quote path must stay fast on its slowest frames too. Reports the
// 50th and 99th percentiles in microseconds as counters p50_us and p99_us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class BenchFrameTimes {
public:
    BenchFrameTimes() { micros_.reserve(1 << 20); }

    void start() { start_ = std::chrono::steady_clock::now(); }
    void stop() {
        micros_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start_).count());
    }

    void report(benchmark::State& state) {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        state.counters["p99_us"] = micros_[std::min(micros_.size() - 1, micros_.size() * 99 / 100)];
        state.counters["p50_us"] = micros_[micros_.size() / 2];
    }

private:
    std::vector<double> micros_;
    std::chrono::steady_clock::time_point start_;
};

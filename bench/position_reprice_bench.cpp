// One quote frame re-pricing the 100 open positions held on its symbol: each
// position takes the frame's closing-side price and works out its price
// change, change rate and profit again. Target: at least 20k frames a second
// on one core, the 99th percentile of one frame under 1 ms. Reports frames
// per second and the 50th and 99th percentiles of one frame's time.
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kPositionRepricePositions = 100;

std::vector<PXMMetaTraderPositionDTO> heldPositions() {
    std::vector<PXMMetaTraderPositionDTO> positions;
    for (int i = 0; i < kPositionRepricePositions; ++i) {
        const nlohmann::ordered_json json = {
            {"orderId", i + 1},          {"symbol", "EURUSD"},        {"direction", i % 2 ? "SELL" : "BUY"},
            {"volume", i % 3 ? "0.5" : "1.37"}, {"contractSize", "100000"}, {"openPrice", "1.08512"},
            {"currentPrice", "1.08512"}, {"profit", "0"},             {"profitAskExchangeRate", "1.0004"},
            {"profitBidExchangeRate", "0.9996"}, {"commission", "3.5"}, {"storage", "-0.25"},
            {"sl", "1.07"},              {"tp", "1.1"}};
        positions.push_back(PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json).value());
    }
    return positions;
}

void BM_QuoteFrameRepricesPositions(benchmark::State& state) {
    std::vector<PXMMetaTraderPositionDTO> positions = heldPositions();
    // Every frame moves the price, so that no position takes the early return.
    const std::array<std::pair<const char*, const char*>, 4> frames{{{"1.08529", "1.08517"},
                                                                     {"1.08535", "1.08523"},
                                                                     {"1.08521", "1.08509"},
                                                                     {"1.08543", "1.08531"}}};
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [ask, bid] = frames[next];
        const std::string askText = ask;
        const std::string bidText = bid;
        const auto start = std::chrono::steady_clock::now();
        for (PXMMetaTraderPositionDTO& position : positions) position.syncAsk(askText, bidText);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        benchmark::DoNotOptimize(positions.front().profit);
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["p50_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_QuoteFrameRepricesPositions);

}  // namespace

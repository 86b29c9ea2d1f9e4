// One quote frame re-pricing the 100 open positions held on its symbol, as
// the trading-account service does it: the frame's prices are read once, then
// each position takes its closing-side price and works out its price change,
// change rate and profit again. Target: at least 20k frames a second
// on one core, the 99th percentile of one frame under 1 ms. Reports frames
// per second and the 50th and 99th percentiles of one frame's time.
#include "BenchFrameTimes.h"
#include "BenchPositions.h"
#include "Util/QuotePrices.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPositionRepricePositions = 100;

void BM_QuoteFrameRepricesPositions(benchmark::State& state) {
    std::vector<PXMMetaTraderPositionDTO> positions = benchHeldPositions(kPositionRepricePositions);
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string askText = kBenchQuoteFrames[next].first;
        const std::string bidText = kBenchQuoteFrames[next].second;
        times.start();
        const QuotePrices prices(askText, bidText);
        for (PXMMetaTraderPositionDTO& position : positions) position.syncQuote(prices);
        times.stop();
        benchmark::DoNotOptimize(positions.front().profit);
        next = (next + 1) % kBenchQuoteFrames.size();
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}
BENCHMARK(BM_QuoteFrameRepricesPositions);

}  // namespace

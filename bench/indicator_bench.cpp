// Indicator computations as the candle chart runs them on the main thread:
// a fresh Lua state, the library and the script loaded, 1,000 candles in
// (straight from the candle records, as the indicator layers hand them over)
// and their rows back, in the form the layers keep. The target is under 2 ms per computation, and no slower
// than the same indicator in the Node package the values are checked
// against; indicator_bench.sh runs both side by side.
#include "StockChart/KLineIndex/KLineIndexManager.h"

#include "StockChart/DTO/KLineDataDTO.h"
#include "core/Paths.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kCandles = 1000;

// The same candles as indicator_bench.cjs makes: a smooth walk around 1.1
// written with five decimals, as the server sends prices.
IndexInput::Candles candles() {
    IndexInput::Candles bars;
    const auto text = [](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.5f", value);
        return std::string(buffer);
    };
    for (int i = 0; i < kCandles; ++i) {
        const double close = 1.1 + 0.01 * std::sin(i / 7.0) + 0.005 * std::cos(i / 3.0);
        const double open = 1.1 + 0.01 * std::sin((i - 1) / 7.0) + 0.005 * std::cos((i - 1) / 3.0);
        auto bar = std::make_shared<KLineDataDTO>();
        bar->openPrice = text(open);
        bar->closePrice = text(close);
        bar->highestPrice = text(std::max(open, close) + 0.002);
        bar->lowestPrice = text(std::min(open, close) - 0.002);
        bars.push_back(std::move(bar));
    }
    return bars;
}

KLineIndexManager& scripts() {
    static KLineIndexManager manager(core::Paths::resource("IndexLuaCode"));
    return manager;
}

template <class Compute>
void runIndicator(benchmark::State& state, Compute compute) {
    const IndexInput::Candles bars = candles();
    const IndexInput rows = IndexInput::prices(bars);
    for (auto _ : state) {
        std::optional<IndexResult> result = compute(rows);
        std::optional<IndexRows> drawn = result ? std::move(*result).rows() : std::nullopt;
        if (!drawn || drawn->size() != kCandles) state.SkipWithError("the script gave no rows");
        benchmark::DoNotOptimize(drawn);
    }
    state.SetItemsProcessed(state.iterations() * kCandles);
}

void BM_IndicatorMA(benchmark::State& state) {
    runIndicator(state, [](const IndexInput& rows) { return scripts().getMAIndexWith(rows, Json::array({5, 10, 20, 40}), "close"); });
}
BENCHMARK(BM_IndicatorMA)->Unit(benchmark::kMillisecond);

void BM_IndicatorEMA(benchmark::State& state) {
    runIndicator(state, [](const IndexInput& rows) { return scripts().getEMAIndexWith(rows, Json::array({5, 10, 20, 40}), "close"); });
}
BENCHMARK(BM_IndicatorEMA)->Unit(benchmark::kMillisecond);

void BM_IndicatorBOLL(benchmark::State& state) {
    runIndicator(state, [](const IndexInput& rows) { return scripts().getBOLLIndexWith(rows, Json{{"SD", 12}, {"WIDTH", 2}}, "close"); });
}
BENCHMARK(BM_IndicatorBOLL)->Unit(benchmark::kMillisecond);

void BM_IndicatorMACD(benchmark::State& state) {
    runIndicator(state, [](const IndexInput& rows) {
        return scripts().getMACDIndexWith(rows, Json{{"SHORT", 12}, {"LONG", 26}, {"M", 9}}, "close");
    });
}
BENCHMARK(BM_IndicatorMACD)->Unit(benchmark::kMillisecond);

void BM_IndicatorRSI(benchmark::State& state) {
    runIndicator(state, [](const IndexInput& rows) { return scripts().getRSIIndexWith(rows, Json::array({6, 12, 24}), "close"); });
}
BENCHMARK(BM_IndicatorRSI)->Unit(benchmark::kMillisecond);

}  // namespace

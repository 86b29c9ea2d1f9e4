// The open-position list of the trade tab with 200 positions. A quote frame
// re-prices the positions of its symbol and hands each to the list, which
// renders only its visible row in place: this must sustain 50k frames a
// second on one core with a 99th percentile under 1 ms. One scrolling frame
// (new offset, rows laid out, the list drawn at scale 3) must stay under 8 ms.
#include "BenchSurface.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Util/QuotePrices.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPositionListPositions = 200;
constexpr double kPositionListScale = 3;
constexpr const char* kPositionListSymbols[] = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD"};

PXMMetaTraderACTManager::PositionList makePositions() {
    PXMMetaTraderACTManager::PositionList positions;
    for (int i = 0; i < kPositionListPositions; ++i) {
        auto position = std::make_shared<PXMMetaTraderPositionDTO>();
        position->orderId = 7200000 + i;
        position->symbol = kPositionListSymbols[i % 4];
        position->direction = i % 2 ? "SELL" : "BUY";
        position->volume = "0.1";
        position->contractSize = "100000";
        position->openPrice = "1.08210";
        position->currentPrice = "1.08456";
        position->profitAskExchangeRate = "1";
        position->profitBidExchangeRate = "1";
        position->profit = "24.6";
        position->margin = "108.21";
        position->tradeOpen = true;
        position->publishOrderFlag = i % 3 == 0;
        positions.push_back(position);
    }
    return positions;
}

std::shared_ptr<PXMPositionListView> makeList(const PXMMetaTraderACTManager::PositionList& positions) {
    auto list = PXMPositionListView::create();
    list->setFrame({0, 0, 375, 812});
    list->onMTAccountManagerPositionListChanged(positions);
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    return list;
}

void BM_PositionListQuoteFrame(benchmark::State& state) {
    const auto positions = makePositions();
    const auto list = makeList(positions);
    const std::array<std::pair<const char*, const char*>, 3> quotes = {
        {{"1.08461", "1.08458"}, {"1.08449", "1.08446"}, {"1.08470", "1.08467"}}};
    std::size_t next = 0;
    for (auto _ : state) {
        // Read once for the symbol's positions, as the trading-account service reads a frame.
        const QuotePrices prices(quotes[next].first, quotes[next].second);
        for (const auto& position : positions) {
            if (position->symbol != kPositionListSymbols[0]) continue;
            position->syncQuote(prices);
            list->onMTAccountManagerPositionChanged(position);
        }
        next = (next + 1) % quotes.size();
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_frames_per_s"] = 50'000;
}
BENCHMARK(BM_PositionListQuoteFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("p99", [](const std::vector<double>& v) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
})->Repetitions(20);

void BM_PositionListScrollFrame(benchmark::State& state) {
    const auto positions = makePositions();
    const auto list = makeList(positions);
    BenchSurface surface(list->bounds().size, kPositionListScale);
    double offset = 0;
    for (auto _ : state) {
        offset = offset > 20000 ? 0 : offset + 37;
        list->tableView()->setContentOffset({0, offset});
        list->layoutIfNeeded();
        list->tableView()->layoutIfNeeded();
        surface.draw(*list);
    }
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_PositionListScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

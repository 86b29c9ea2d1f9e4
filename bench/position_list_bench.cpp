// The open-position list of the trade tab with 200 positions. A quote frame
// reaches the trading-account service, which re-prices the positions of its
// symbol, works the totals out and tells its delegates; the list among them
// renders only the visible rows of those positions in place. The whole of
// that must sustain 50k frames a second on one core with a 99th percentile
// under 1 ms. One scrolling frame (new offset, rows laid out, the list drawn
// at scale 3) must stay under 8 ms.
#include "BenchAccountHold.h"
#include "BenchFrameTimes.h"
#include "BenchKeptFrame.h"
#include "BenchSurface.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/RunLoop.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
    auto& service = PXMMetaTraderACTManager::shardManager();
    const auto positions = makePositions();
    benchHoldAccount(positions, "21642.00");
    const auto list = makeList(positions);
    core::RunLoop::main().drain();
    std::vector<PXMLatestMarketDTO> quotes;
    for (const auto& [ask, bid] : {std::pair{"1.08461", "1.08458"}, std::pair{"1.08449", "1.08446"},
                                   std::pair{"1.08470", "1.08467"}}) {
        PXMLatestMarketDTO quote;
        quote.s = kPositionListSymbols[0];
        quote.a = ask;
        quote.b = bid;
        quotes.push_back(quote);
    }
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        service.socket_onReceivedLatestQuotation(quotes[next]);
        // The service tells its delegates on the main loop: the frame ends with the rows rendered.
        core::RunLoop::main().drain();
        times.stop();
        next = (next + 1) % quotes.size();
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_frames_per_s"] = 50'000;
    times.report(state);
    service.reset();
    core::RunLoop::main().drain();
}
BENCHMARK(BM_PositionListQuoteFrame)->Unit(benchmark::kMicrosecond)->Repetitions(20);

void BM_PositionListScrollFrame(benchmark::State& state) {
    const auto positions = makePositions();
    const auto list = makeList(positions);
    BenchSurface surface(list->bounds().size, kPositionListScale);
    BenchKeptFrame kept(list, kPositionListScale);
    // 0 draws each frame whole; 1 through a host's kept picture.
    const bool whole = state.range(0) == 0;
    double offset = 0;
    double repainted = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        offset = offset > 20000 ? 0 : offset + 37;
        list->tableView()->setContentOffset({0, offset});
        list->layoutIfNeeded();
        list->tableView()->layoutIfNeeded();
        if (whole) surface.draw(*list);
        else repainted += kept.draw();
        ++frames;
    }
    state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_PositionListScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

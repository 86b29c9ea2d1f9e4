// One quote frame reaching a quote detail page: the symbol record takes the
// frame, the day panel redraws its price line, and the own positions panel
// re-prices five positions on the symbol and redraws its strip and rows.
// Target: at least 50k frames a second on one core, the 99th percentile of
// one frame under 1 ms. Reports frames per second and the 50th and 99th
// percentiles of one frame's time.
#include "BenchFrameTimes.h"
#include "BenchPositions.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kQuoteDetailPositions = 5;

void BM_QuoteFrameReachesTheDetailPage(benchmark::State& state) {
    const auto detail = benchQuoteDetailRecord(kQuoteDetailPositions);
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = kBenchPositionSymbol;
    const auto dayPanel = PXMMarketDetailDataVW::viewWithModel(detail);
    dayPanel->updateSymbol(symbol);
    const auto positions = PXMMarketDetailPositionVW::create(detail);
    BenchFrameTimes times;
    std::size_t next = 0;
    PXMLatestMarketDTO quote;
    quote.s = kBenchPositionSymbol;
    for (auto _ : state) {
        quote.a = kBenchQuoteFrames[next].first;
        quote.b = kBenchQuoteFrames[next].second;
        times.start();
        symbol->syncAsk(quote.a, quote.b);
        dayPanel->updateSymbol(symbol);
        positions->socket_onReceivedLatestQuotation(quote);
        times.stop();
        benchmark::DoNotOptimize(detail->u_tradingHoldPositionList.front().profit);
        next = (next + 1) % kBenchQuoteFrames.size();
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}
BENCHMARK(BM_QuoteFrameReachesTheDetailPage);

}  // namespace

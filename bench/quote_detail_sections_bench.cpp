// One quote frame reaching the change and range sections under a quote
// detail page's chart: the day change against the previous close, and the
// three periods' current prices, ranges, texts and markers laid out at once.
// Part of the detail page's quote path, whose whole must stay at or above
// 50k frames a second on one core with the 99th percentile of one frame
// under 1 ms. Reports frames per second and the 50th and 99th percentiles.
#include "BenchFrameTimes.h"
#include "BenchPositions.h"
#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeView.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace {

std::shared_ptr<PXMSymbolDetailNewDTO> sectionsRecord() {
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    for (const char* volatility : {"0.0012", "-0.0031", "0.0046"}) {
        periods.push_back({{"volatility", volatility},
                           {"minPrice", "1.08100"},
                           {"maxPrice", "1.08900"},
                           {"currentPrice", "1.08500"}});
    }
    const nlohmann::ordered_json json = {{"symbolCode", kBenchPositionSymbol},
                                         {"priceRiseFallList", periods},
                                         {"symbolTradeDetailsDTO", {{"c", "1.08300"}}}};
    auto record = PXMBaseDTO::modelWithJSON<PXMSymbolDetailNewDTO>(json);
    return std::make_shared<PXMSymbolDetailNewDTO>(std::move(*record));
}

void BM_QuoteFrameReachesTheChangeAndRangeSections(benchmark::State& state) {
    const auto detail = sectionsRecord();
    const auto change = PXMQuotationDetailPriceChgView::create();
    const auto range = PXMQuotationDetailPriceRangeView::create();
    change->setModel(detail);
    range->setModel(detail);
    change->layoutIfNeeded();
    range->layoutIfNeeded();
    BenchFrameTimes times;
    std::size_t next = 0;
    PXMLatestMarketDTO quote;
    quote.s = kBenchPositionSymbol;
    for (auto _ : state) {
        quote.a = kBenchQuoteFrames[next].first;
        quote.b = kBenchQuoteFrames[next].second;
        times.start();
        change->socket_onReceivedLatestQuotation(quote);
        range->socket_onReceivedLatestQuotation(quote);
        times.stop();
        benchmark::DoNotOptimize(detail->priceRiseFallList.front().maxPrice());
        next = (next + 1) % kBenchQuoteFrames.size();
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}
BENCHMARK(BM_QuoteFrameReachesTheChangeAndRangeSections);

}  // namespace

// A live quote reaching the rows of a tracking ranking on screen, as the
// quote feed hands it to every listener: nine rows drop it on their symbol
// test, the tenth writes the bid and ask into its record and sets its price
// text, laid out (drawn/0); drawn/1 also rasterises the price label at scale
// 3 after every quote, which a window does only once a display frame.
// Reports quotes per second and the 99th percentile of one quote's time
// (target: at least 100k quotes a second, p99 under 1 ms).
#include "BenchFrameTimes.h"
#include "BenchSurface.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "ui/controls/Label.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTrackingBenchRows = 10;
constexpr int kTrackingBenchPricedRow = 3;
const ui::Size kTrackingBenchRowSize{375, 60};

void BM_TrackingRankingRowQuote(benchmark::State& state) {
    std::vector<std::shared_ptr<PXMTrackingRiseFallListCL>> rows;
    for (int index = 0; index < kTrackingBenchRows; ++index) {
        auto record = std::make_shared<PXMTrackingListDTO>();
        record->symbol = "SYM" + std::to_string(index);
        record->bidPrice = "1.08512";
        record->askPrice = "1.08520";
        record->volatilityPercent = "0.0042";
        record->direction = "UP";
        auto row = PXMBaseTVCL::create<PXMTrackingRiseFallListCL>(ui::TableViewCellStyle::standard, "bench");
        row->setFrame({{0, 0}, kTrackingBenchRowSize});
        row->setModel(record);
        row->layoutIfNeeded();
        rows.push_back(row);
    }
    const std::array<const char*, 4> prices{"1.08517", "1.08523", "1.08509", "1.08531"};
    std::vector<PXMLatestMarketDTO> quotes;
    for (const char* price : prices) {
        PXMLatestMarketDTO quote;
        quote.s = "SYM" + std::to_string(kTrackingBenchPricedRow);
        quote.a = price;
        quote.b = price;
        quotes.push_back(quote);
    }
    const auto& priced = rows[kTrackingBenchPricedRow];
    BenchSurface surface(priced->priceLabel()->bounds().size);
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        for (const auto& row : rows) row->socket_onReceivedLatestQuotation(quotes[next]);
        priced->layoutIfNeeded();
        if (state.range(0)) surface.draw(*priced->priceLabel());
        times.stop();
        next = (next + 1) % quotes.size();
    }
    benchmark::DoNotOptimize(priced->priceLabel()->text());
    times.report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackingRankingRowQuote)->ArgName("drawn")->Arg(0)->Arg(1);

}  // namespace

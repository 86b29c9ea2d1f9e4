// One frame of a quote detail page at scale 3: the day panel over the chart
// block holding 500 minute candles with its indicators as the page shows them
// (MA over the candles, MACD below), and the own positions panel with five
// positions, laid out and drawn. Each frame scrolls the chart a step, so the
// chart is drawn again as a dragging finger makes it. Target: under 8 ms.
#include "BenchCandles.h"
#include "BenchPositions.h"
#include "BenchSurface.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "ui/graphics/Color.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr double kPageWidth = 375;
constexpr double kPageHeight = 812;
constexpr double kChartHeight = 370;
constexpr double kQuoteDetailPageTargetMs = 8;
// The chart block as the detail page styles it.
constexpr uint64_t kPageChartStyle = 2;

void BM_QuoteDetailPageFrame(benchmark::State& state) {
    const auto detail = benchQuoteDetailRecord(5);
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = kBenchPositionSymbol;
    symbol->syncAsk(kBenchQuoteFrames[0].first, kBenchQuoteFrames[0].second);

    const auto page = std::make_shared<ui::View>(ui::Rect(0, 0, kPageWidth, kPageHeight));
    page->setBackgroundColor(ui::Color::white());
    const auto dayPanel = PXMMarketDetailDataVW::viewWithModel(detail);
    dayPanel->setFrame(ui::Rect(0, 0, kPageWidth, PXMMarketDetailDataVW::kHeight));
    dayPanel->updateSymbol(symbol);
    const auto chart = PXMChartContentVW::create(ui::Rect(0, PXMMarketDetailDataVW::kHeight, kPageWidth, kChartHeight),
                                                 PXMKLineTypeDTO::defaultLineTypeArray(), kPageChartStyle);
    const auto positions = PXMMarketDetailPositionVW::create(detail);
    positions->setFrame(ui::Rect(0, kPageHeight - PXMMarketDetailPositionVW::kHeight, kPageWidth,
                                 PXMMarketDetailPositionVW::kHeight));
    page->addSubview(dayPanel);
    page->addSubview(chart);
    page->addSubview(positions);
    page->layoutIfNeeded();
    chart->updateMftKLineInChartViewUsingData(chartBenchCandles(500), true);
    page->layoutIfNeeded();

    BenchSurface surface(page->bounds().size);
    double step = 0;
    for (auto _ : state) {
        step = step > 0 ? 0 : 5.4;  // a scroll step, then back
        chart->lineChart()->scrollChartToPrecentPosition(0.5 + step / 1000, false);
        page->layoutIfNeeded();
        surface.draw(*page);
    }
    state.counters["target_ms"] = kQuoteDetailPageTargetMs;
}
BENCHMARK(BM_QuoteDetailPageFrame)->Unit(benchmark::kMillisecond);

}  // namespace

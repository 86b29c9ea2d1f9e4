// The candle chart's hot paths: one frame of a scrolled or zoomed chart, and
// one live quote merged into a long chart and drawn again.
#include <benchmark/benchmark.h>

#include "BenchCandles.h"
#include "BenchSurface.h"

#include <memory>
#include <string>

#include "Common/Chart/PXMChartContentVW.h"
#include "StockChart/Charts/KLineChart.h"

namespace {

constexpr double kChartBenchWidth = 375;
constexpr double kChartBenchHeight = 420;

// 500 candles with MA over them, MACD below and the grid: the visible range
// turned into paths and drawn at scale 3, as each scroll step does.
void BM_KLineFrame500Candles(benchmark::State& state) {
    const auto chart = KLineChart::create(ui::Rect(0, 0, kChartBenchWidth, kChartBenchHeight));
    const auto bars = chartBenchCandles(500);
    chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()));
    chart->updateChart(true);
    chart->scrollChartToRightAnimated(false);
    BenchSurface surface(chart->bounds().size);
    double step = 0;
    for (auto _ : state) {
        step = step > 0 ? 0 : 5.4;  // a scroll step, then back
        chart->scrollChartToPrecentPosition(0.5 + step / 1000, false);
        surface.draw(*chart);
    }
}
BENCHMARK(BM_KLineFrame500Candles)->Unit(benchmark::kMillisecond);

// A live bid into 1,000 candles with MA and MACD: merged, the indicators
// computed again by fresh script states, and the frame drawn.
void BM_LiveQuoteInto1000Candles(benchmark::State& state) {
    const auto block = PXMChartContentVW::create(ui::Rect(0, 0, kChartBenchWidth, kChartBenchHeight + 42),
                                                 PXMKLineTypeDTO::defaultLineTypeArray(), 0);
    block->layoutIfNeeded();
    block->updateMftKLineInChartViewUsingData(chartBenchCandles(1000), true);
    BenchSurface surface(block->bounds().size);
    const double lastTime = 1700000000000.0 + 999 * 60000.0;
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        block->onReceivedLatestQuotation(chartBenchPriceText(11000 + tick % 30), lastTime + 1000, tick % 2);
        surface.draw(*block);
    }
}
BENCHMARK(BM_LiveQuoteInto1000Candles)->Unit(benchmark::kMillisecond);

}  // namespace

// A master's performance page: one frame of its content (the statistics
// block, the 30-point profit chart with its labels and the six-category
// portfolio ring and rows) laid out and drawn at scale 3 must stay under
// 8 ms, and one frame of a finger dragging along the chart (the nearest
// point picked, its balloon written and the chart drawn) under 4 ms.
#include "BenchSurface.h"
#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingRateDataView.h"
#include "ui/kit/LineChartView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fixed sample models are fed into three content blocks, which a page object stacks in one view,
// and two benchmarks draw from it. Each benchmark builds its own page before its timed loop, so
// model creation and first binding stay out of the measured time. The first loop marks the chart
// and the portfolio block stale, lays the page out and draws all of it. The second draws the chart
// alone while a touch point sweeps across its plot.
constexpr double kPerformanceBenchScale = 3;
constexpr int kPerformanceBenchDays = 30;

std::shared_ptr<PXMMasterInfoDTO> performanceBenchProfile() {
    auto info = std::make_shared<PXMMasterInfoDTO>();
    info->lastProfitPercent = "61.8";
    info->totalProfit = "5890.75";
    info->profitCount = 40;
    info->lossCount = 12;
    info->totalTradeCount = 52;
    info->followPeopleCount = 469;
    info->tradeCycle = 125;
    info->volume = "18.6";
    info->mostCategoryName = "Forex";
    return info;
}

std::vector<PXMMasterDailyTradeDataModel> performanceBenchDays() {
    std::vector<PXMMasterDailyTradeDataModel> days;
    for (int day = 0; day < kPerformanceBenchDays; ++day) {
        PXMMasterDailyTradeDataModel point;
        // Since 37 and 140 share no factor, the 30 days get 30 different values, within -45 to 94,
        // so the line has gains, losses and sharp turns. Day 0 gives -45, which becomes
        // "-0.004500" as the rate and about -77.85 as the profit; day 4 gives 148 % 140 - 45 =
        // -37.
        const int basisPoints = (day * 37) % 140 - 45;
        point.profitPercent = std::to_string(basisPoints / 10000.0);
        point.profit = std::to_string(basisPoints * 1.73);
        // Milliseconds, with consecutive points exactly one day (86400000) apart.
        point.time = 1795219200000.0 + day * 86400000.0;
        days.push_back(point);
    }
    return days;
}

PXMMasterPortfolioModel performanceBenchPortfolio() {
    PXMMasterPortfolioModel portfolio;
    portfolio.closeCount = 52;
    const char* codes[] = {"FOREX", "SHARE", "METALS", "ENERGY", "INDICES", "CRYPTO"};
    // The six shares add up to exactly 1, so a changed ratio needs another one adjusted to keep
    // the whole. The last, 0.0086, gives the ring a very thin slice.
    const char* ratios[] = {"0.5", "0.2537", "0.1305", "0.069", "0.0382", "0.0086"};
    for (int index = 0; index < 6; ++index) {
        PXMMasterPortfolioCategoryDataModel category;
        category.categoryCode = codes[index];
        category.categoryName = codes[index];
        category.ratio = ratios[index];
        category.profitCount = 3 + index;
        category.lossCount = index % 3;
        portfolio.tradeDataListByCategoryCode.push_back(category);
    }
    return portfolio;
}

// The three blocks one under another, as the page's table stacks them.
struct PerformanceBenchPage {
    std::shared_ptr<ui::View> page = std::make_shared<ui::View>();
    std::shared_ptr<PXMMasterPerformanceTradingDataView> statistics = PXMMasterPerformanceTradingDataView::create();
    std::shared_ptr<PXMMasterPerformanceTradingRateDataView> chart = PXMMasterPerformanceTradingRateDataView::create();
    std::shared_ptr<PXMMasterPerformanceTradingPortfolioView> portfolio;

    // The blocks receive their models before the stacking loop, because that loop reads the height
    // each block already has and only sets its position and width.
    PerformanceBenchPage() {
        statistics->setInfoModel(performanceBenchProfile());
        chart->setInfoModel(performanceBenchProfile());
        chart->setModels(performanceBenchDays());
        chart->lineChart()->animateX(0);
        portfolio = PXMMasterPerformanceTradingPortfolioView::initWithModel(performanceBenchPortfolio());
        double top = 0;
        // The list converts three different view types to one base pointer type. The portfolio
        // block has no default value, so it must have been created above before it is listed here.
        for (const std::shared_ptr<ui::View>& block :
             std::initializer_list<std::shared_ptr<ui::View>>{statistics, chart, portfolio}) {
            block->setFrame(ui::Rect{0, top, 375, block->frame().height()});
            page->addSubview(block);
            top += block->frame().height();
        }
        page->setFrame(ui::Rect{0, 0, 375, top});
    }
};

void BM_MasterPerformanceFrame(benchmark::State& state) {
    PerformanceBenchPage shown;
    BenchSurface surface(shown.page->bounds().size, kPerformanceBenchScale);
    for (auto _ : state) {
        // Without these two marks a repeated frame could find nothing changed since the last one.
        // The statistics block is not marked, but is still drawn with the page.
        shown.chart->lineChart()->setNeedsDisplay();
        shown.portfolio->setNeedsLayout();
        shown.page->layoutIfNeeded();
        surface.draw(*shown.page);
    }
    // A reported figure to read beside the measured time; exceeding it does not fail the run.
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_MasterPerformanceFrame)->Unit(benchmark::kMillisecond);

void BM_MasterPerformanceDragFrame(benchmark::State& state) {
    PerformanceBenchPage shown;
    const auto& chart = shown.chart->lineChart();
    BenchSurface surface(chart->bounds().size, kPerformanceBenchScale);
    // Read once, as nothing in the loop changes the chart's frame.
    const ui::Rect plot = chart->geometry().plot();
    int step = 0;
    for (auto _ : state) {
        // Dividing by 59 makes the 60 stops include both edges: step 0 is at minX, step 59 at minX
        // plus the full width, and step 60 jumps back to minX.
        const double x = plot.minX() + (step++ % 60) * plot.width() / 59;
        chart->selectNearestTo(ui::Point{x, plot.midY()});
        surface.draw(*chart);
    }
    state.counters["target_ms"] = 4;
}
BENCHMARK(BM_MasterPerformanceDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

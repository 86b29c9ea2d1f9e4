// The leaderboard's daily profit ranking at scale 3 with 45 traders (the
// medal rows, their gradients and the user's own bar among them): one frame
// of the list scrolling (new offset, the drop-down moved along, rows laid
// out, the list drawn) must stay under 8 ms.
#include "BenchSurface.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"
#include "Business/Other/Rank/VC/PXMMasterProfitRankVC.h"
#include "Business/Other/Rank/VW/PXMProfitRankCurrentVW.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A ranking controller is filled directly with made-up traders, without a request, and its view is
// scrolled down in fixed steps until the end, then from the top again. Each frame moves the table,
// tells the controller, lays out the outer view and then the table, and draws the whole view.
constexpr int kProfitBenchRows = 45;
constexpr double kProfitBenchScale = 3;
constexpr double kProfitBenchStep = 37;
constexpr double kProfitBenchListHeight = 596;

std::shared_ptr<const PXMProfitRankListDTO> profitBenchEntry(int rank) {
    auto entry = std::make_shared<PXMProfitRankListDTO>();
    entry->nickname = "Trader number " + std::to_string(rank);
    entry->ranking = std::to_string(rank);
    // Profit falls by 97 per rank, from "5903.69" at rank 1 to "1635.69" at rank 45. Beyond rank
    // 61 the whole part would turn negative.
    entry->profit = std::to_string(6000 - rank * 97) + ".69";
    entry->reward = rank <= 10 ? "5" : "0";
    return entry;
}

std::shared_ptr<PXMMasterProfitRankVC> profitBenchList() {
    auto list = std::make_shared<PXMMasterProfitRankVC>();
    list->view()->setFrame({0, 0, 375, kProfitBenchListHeight});
    // This is a reference to the controller's own array, so the rows must be in place before
    // reloadData below.
    auto& rows = list->dataSourceArray();
    rows.clear();
    for (int rank = 1; rank <= kProfitBenchRows; ++rank) rows.push_back(profitBenchEntry(rank));
    list->currentView()->setModel(profitBenchEntry(7));
    list->hiddenSkeleton();
    dismissPageLoadView(*list->view());
    list->tableView()->reloadData();
    list->view()->layoutIfNeeded();
    return list;
}

void BM_ProfitRankingScrollFrame(benchmark::State& state) {
    const auto list = profitBenchList();
    const auto& table = list->tableView();
    // Valid only after the list has been filled and laid out, as it depends on the content height.
    const double lastOffset = table->contentSize().height - table->bounds().height();
    BenchSurface surface(list->view()->bounds().size, kProfitBenchScale);
    double offset = 0;
    for (auto _ : state) {
        // A step that would pass the end restarts at 0, so the list is never drawn beyond its last
        // row.
        offset = offset + kProfitBenchStep > lastOffset ? 0 : offset + kProfitBenchStep;
        table->setContentOffset({0, offset});
        list->scrollViewDidScroll(*table);
        list->view()->layoutIfNeeded();
        table->layoutIfNeeded();
        surface.draw(*list->view());
    }
    state.counters["target_ms"] = 8;
    // Counts the cells visible at the last offset, not all 45 traders.
    state.counters["rows"] = static_cast<double>(table->visibleCells().size());
}
BENCHMARK(BM_ProfitRankingScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

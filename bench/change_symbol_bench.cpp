// The change-symbol list of the quote detail with 300 symbols. One quote
// frame through the feed to the visible row of its symbol: the target is
// 100,000 frames a second on one core with the 99th percentile under 1 ms.
// One scrolling frame of the list, laid out and drawn at scale 3: under 8 ms.
#include "BenchSurface.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCategories = 6;
constexpr int kSymbolsPerCategory = 50;
const ui::Rect kListFrame{0, 0, 320, 700};

// Both the list and the quote frames take their codes from here, so a frame's symbol matches a
// listed one.
std::string symbolCode(int index) { return "SYM" + std::to_string(index); }

// Six categories of 50 symbols each, the list on the first of them.
std::shared_ptr<PXMMarketChangeSearchListView> listOf300() {
    PXMMarketManager::CategoryList categories;
    for (int c = 0; c < kCategories; ++c) {
        auto category = std::make_shared<PXMCategorySymbolDTO>();
        category->categoryName = "Category " + std::to_string(c);
        for (int s = 0; s < kSymbolsPerCategory; ++s) {
            PXMSymbolDTO symbol;
            // Numbers run on across the categories, so no code appears twice: category 0 holds
            // SYM0 to SYM49 and category 5 ends at SYM299.
            symbol.symbolCode = symbolCode(c * kSymbolsPerCategory + s);
            symbol.priceScale = 5;
            symbol.yc = "1.08000";
            symbol.bid = "1.08500";
            symbol.ask = "1.08512";
            category->symbolList.push_back(std::move(symbol));
        }
        categories.push_back(std::move(category));
    }
    // The categories go to the manager before the list is created, because the list is handed only
    // a symbol code and not the symbols themselves.
    PXMMarketManagerTestAccess::setCategories(std::move(categories));
    auto list = PXMMarketChangeSearchListView::initWithSymbolCode(symbolCode(0), false, 0, false, false, nullptr);
    list->setFrame(kListFrame);
    // Laying out here keeps the cost of the first layout out of the measured loops.
    list->layoutIfNeeded();
    return list;
}

// Sorts the caller's samples in place, so it belongs after the loop, once their order no longer
// matters. With 200 samples the 99th percentile is the one at index 198 and the median the one at
// index 100. Without samples only the item count is set.
void report(benchmark::State& state, std::vector<double>& micros) {
    state.SetItemsProcessed(state.iterations());
    std::sort(micros.begin(), micros.end());
    if (micros.empty()) return;
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["p50_us"] = micros[micros.size() / 2];
}

void BM_QuoteFrameUpdatesItsVisibleRow(benchmark::State& state) {
    const auto list = listOf300();
    auto& feed = PXMMarketSocket::sharedInstance();
    const std::array<const char*, 4> bids{"1.08517", "1.08523", "1.08509", "1.08531"};
    std::vector<std::string> frames;
    // The frames address SYM0 to SYM7, the first eight symbols of the category the list opens on.
    // Their texts are built ahead so that the loop does not pay for joining strings.
    for (int i = 0; i < 8; ++i) {
        frames.push_back(R"({"s":")" + symbolCode(i) + R"(","t":1,"a":"1.08600","b":")" + bids[i % bids.size()] +
                         R"("})");
    }
    std::vector<double> micros;
    // Room for about a million samples up front, so that growing the vector does not add to the
    // benchmark's own time, which covers the whole loop body.
    micros.reserve(1 << 20);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PXMMarketSocketTestAccess::receiveQuotation(feed, frames[next]);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        next = (next + 1) % frames.size();
    }
    report(state, micros);
    // Undoes the setCategories call of listOf300, whose data sits with the manager and not in the
    // list.
    PXMMarketManagerTestAccess::forget();
}
BENCHMARK(BM_QuoteFrameUpdatesItsVisibleRow);

void BM_ScrollingFrameLaidOutAndDrawn(benchmark::State& state) {
    const auto list = listOf300();
    BenchSurface surface(kListFrame.size);
    const auto& table = *list->symbolTableView();
    double offset = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        // The offset climbs by 37 through 11988 to 12025, the first value above 12000, and then
        // starts again from 0. One frame in 326 is therefore a long jump to the top rather than a
        // small step.
        offset = offset > 12000 ? 0 : offset + 37;
        // A sample covers the move, the layout and the drawing together, since a frame is ready
        // only after all three.
        const auto start = std::chrono::steady_clock::now();
        list->symbolTableView()->setContentOffset({0, offset});
        list->layoutIfNeeded();
        surface.draw(*list);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        benchmark::DoNotOptimize(table.contentOffset());
    }
    report(state, micros);
    PXMMarketManagerTestAccess::forget();
}
BENCHMARK(BM_ScrollingFrameLaidOutAndDrawn);

}  // namespace

// The copy-trading feed under the quote feed. First a quote reaching 60
// feed rows over 12 symbols, as the quote feed hands it to every listener:
// 55 rows drop it on their symbol test, 5 re-price their orders in decimals
// and set their profit labels (target: at least 100k quotes a second, p99
// under 1 ms). Then one frame of the feed scrolling: its table moved on by
// a finger's step, laid out and drawn at scale 3 (target: under 8 ms).
#include "BenchFrameTimes.h"
#include "BenchSurface.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCopyBenchSymbols = 12;
constexpr int kCopyBenchRows = 60;
const ui::Size kCopyBenchScreen{375, 812};
constexpr double kCopyBenchScrollStep = 23;

std::string copyBenchSymbol(int index) { return "SYM" + std::to_string(index % kCopyBenchSymbols); }

std::vector<std::shared_ptr<PXMMasterFollowListDTO>> copyBenchOrders() {
    std::vector<std::shared_ptr<PXMMasterFollowListDTO>> orders;
    for (int index = 0; index < kCopyBenchRows; ++index) {
        const nlohmann::ordered_json json = {
            {"followOrderId", "FO-" + std::to_string(index)}, {"userId", "M-" + std::to_string(index % 6)},
            {"nickname", "Master " + std::to_string(index % 6)}, {"master", true},
            {"profitPercent", "12.5"}, {"symbol", copyBenchSymbol(index)},
            {"direction", index % 3 == 1 ? "SELL" : "BUY"}, {"openPrice", "1.08400"},
            {"bidPrice", "1.08512"}, {"askPrice", "1.08520"}, {"openVolume", "0.5"},
            {"surplusVolume", "0.5"}, {"contractSize", "100000"}, {"askExchangeRate", "1.0002"},
            {"bidExchangeRate", "0.9998"}, {"commission", "0.35"}, {"storage", "-0.12"},
            {"openTime", "1796115600000"}, {"followPeopleCount", index * 3}, {"profitCurrency", "USD"}};
        orders.push_back(
            std::make_shared<PXMMasterFollowListDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterFollowListDTO>(json)));
    }
    return orders;
}

void BM_CopyFeedQuoteReachesSixtyRows(benchmark::State& state) {
    std::vector<std::shared_ptr<PXMMainpageMasterFollowTVCL>> rows;
    for (const auto& order : copyBenchOrders()) {
        auto row = PXMBaseTVCL::create<PXMMainpageMasterFollowTVCL>(ui::TableViewCellStyle::standard, "bench");
        row->setFrame(ui::Rect{0, 0, kCopyBenchScreen.width, PXMMainpageMasterFollowTVCL::tableViewRowHeight()});
        row->setFollowBlock([] {});
        row->setModel(order);
        row->layoutIfNeeded();
        rows.push_back(row);
    }
    // Every symbol in turn, each a few points on from its last price.
    const char* prices[] = {"1.08517", "1.08561", "1.08479", "1.08633"};
    std::vector<PXMLatestMarketDTO> quotes;
    for (int step = 0; step < 4; ++step) {
        for (int symbol = 0; symbol < kCopyBenchSymbols; ++symbol) {
            PXMLatestMarketDTO quote;
            quote.s = copyBenchSymbol(symbol);
            quote.a = prices[(step + symbol) % 4];
            quote.b = prices[(step + symbol + 1) % 4];
            quotes.push_back(quote);
        }
    }
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        for (const auto& row : rows) row->socket_onReceivedLatestQuotation(quotes[next]);
        times.stop();
        next = (next + 1) % quotes.size();
    }
    times.report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFeedQuoteReachesSixtyRows);

void BM_CopyFeedScrollingFrameLaidOutAndDrawn(benchmark::State& state) {
    const auto feed = std::make_shared<PXMMasterFollowVC>();
    feed->setQuotationFlag(true);
    feed->setFollowList(copyBenchOrders());
    const auto& view = feed->view();
    view->setFrame(ui::Rect{{0, 0}, kCopyBenchScreen});
    view->layoutIfNeeded();
    const auto& table = feed->tableView();
    const double end = std::max(0.0, table->contentSize().height - kCopyBenchScreen.height);
    BenchSurface surface(kCopyBenchScreen);
    BenchFrameTimes times;
    double offset = 0;
    double step = kCopyBenchScrollStep;
    for (auto _ : state) {
        if (offset + step > end || offset + step < 0) step = -step;
        offset += step;
        times.start();
        table->setContentOffset({0, offset});
        view->layoutIfNeeded();
        surface.draw(*view);
        times.stop();
        benchmark::DoNotOptimize(table->contentOffset());
    }
    times.report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFeedScrollingFrameLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

// The pending-order page and the closed-deal list of the trade tab. A quote
// for one symbol on a page of 200 pending orders (20 on that symbol, six rows
// on screen) re-prices the records and redraws the visible rows of the
// symbol: at least 100k quotes a second on one core, the 99th percentile
// under 1 ms. One frame of the closed-deal list scrolling (new offset, rows
// laid out, the list drawn at scale 3) must stay under 8 ms.
#include "BenchFrameTimes.h"
#include "BenchKeptFrame.h"
#include "BenchSurface.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMPendingVC.h"
#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kTradeBenchOrders = 200;
constexpr int kTradeBenchEvery = 10;  // one order in ten is on the quoted symbol
constexpr double kTradeBenchScale = 3;
constexpr const char* kTradeBenchSymbols[] = {"GBPUSD", "USDJPY", "XAUUSD", "AAPL"};

template <class Page>
std::shared_ptr<Page> tradeBenchPage(double height) {
    auto page = std::make_shared<Page>();
    page->view()->setFrame({0, 0, 375, height});
    return page;
}

std::shared_ptr<PXMPendingVC> pendingPage() {
    auto page = tradeBenchPage<PXMPendingVC>(6 * PXMPendingListTVCL::kRowHeight);
    auto& list = page->dataSourceArray();
    list.clear();
    for (int i = 0; i < kTradeBenchOrders; ++i) {
        auto order = std::make_shared<PXMMetaTraderPendingDTO>();
        order->orderId = 7300000 + i;
        order->symbol = i % kTradeBenchEvery == 0 ? "EURUSD" : kTradeBenchSymbols[i % 4];
        order->symbolDesc = "Euro / US Dollar";
        order->direction = i % 2 ? "SELL" : "BUY";
        order->volume = "0.1";
        order->pendingPrice = "1.07000";
        order->currentPrice = "1.08456";
        order->sl = "1.06500";
        order->time = 1741694400000;
        list.push_back(order);
    }
    page->tableView()->reloadData();
    page->view()->layoutIfNeeded();
    page->tableView()->layoutIfNeeded();
    return page;
}

void BM_PendingPageQuote(benchmark::State& state) {
    const auto page = pendingPage();
    std::array<PXMLatestMarketDTO, 3> quotes;
    const std::array<std::pair<const char*, const char*>, 3> prices = {
        {{"1.08461", "1.08458"}, {"1.08449", "1.08446"}, {"1.08470", "1.08467"}}};
    for (std::size_t i = 0; i < quotes.size(); ++i) {
        quotes[i].s = "EURUSD";
        quotes[i].a = prices[i].first;
        quotes[i].b = prices[i].second;
    }
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        page->socket_onReceivedLatestQuotation(quotes[next]);
        times.stop();
        next = (next + 1) % quotes.size();
    }
    times.report(state);
    state.counters["quotes_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_quotes_per_s"] = 100'000;
    state.counters["target_p99_us"] = 1'000;
}
BENCHMARK(BM_PendingPageQuote)->Unit(benchmark::kMicrosecond);

void BM_ClosedDealsScrollFrame(benchmark::State& state) {
    const auto page = tradeBenchPage<PXMClosePositionVC>(812);
    auto& list = page->dataSourceArray();
    list.clear();
    for (int i = 0; i < kTradeBenchOrders; ++i) {
        auto deal = std::make_shared<PXMMetaTraderClosePositionDTO>();
        deal->dealId = 8900000 + i;
        deal->symbol = kTradeBenchSymbols[i % 4];
        deal->symbolDesc = "British Pound / US Dollar";
        deal->openDirection = i % 2 ? "SELL" : "BUY";
        deal->volume = "0.1";
        deal->openPrice = "1.26746";
        deal->closePrice = "1.27010";
        deal->closeType = i % 3 ? "SL" : "MANUAL";
        deal->profit = i % 2 ? "-26.4" : "26.4";
        deal->storage = "-0.12";
        deal->closeTime = 1741694400000 + i * 60000.0;
        if (i % 7 == 0) {
            PXMTradeMarkDTO mark;
            mark.markType = PXMTradeMarkDTO::kLossProtection;
            deal->u_mark = mark;
        }
        list.push_back(deal);
    }
    page->tableView()->reloadData();
    page->view()->layoutIfNeeded();
    BenchSurface surface(page->view()->bounds().size, kTradeBenchScale);
    BenchKeptFrame kept(page->view(), kTradeBenchScale);
    // 0 draws each frame whole; 1 through a host's kept picture.
    const bool whole = state.range(0) == 0;
    double offset = 0;
    double repainted = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        offset = offset > 15000 ? 0 : offset + 37;
        page->tableView()->setContentOffset({0, offset});
        page->view()->layoutIfNeeded();
        page->tableView()->layoutIfNeeded();
        if (whole) surface.draw(*page->view());
        else repainted += kept.draw();
        ++frames;
    }
    state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_ClosedDealsScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

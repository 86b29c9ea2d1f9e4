// One quote frame reaching a quote detail page: the symbol record takes the
// frame, the day panel redraws its price line, and the own positions panel
// re-prices five positions on the symbol and redraws its strip and rows.
// Target: at least 50k frames a second on one core, the 99th percentile of
// one frame under 1 ms. Reports frames per second and the 50th and 99th
// percentiles of one frame's time.
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kQuoteDetailPositions = 5;

std::shared_ptr<PXMSymbolDetailNewDTO> quoteDetailRecord() {
    auto detail = std::make_shared<PXMSymbolDetailNewDTO>();
    detail->symbolCode = "EURUSD";
    PXMSymbolDetailDTO day;
    day.o = "1.08400";
    day.c = "1.08300";
    day.h = "1.08900";
    day.l = "1.08100";
    detail->symbolTradeDetailsDTO = day;
    for (int i = 0; i < kQuoteDetailPositions; ++i) {
        const nlohmann::ordered_json json = {
            {"orderId", i + 1},          {"symbol", "EURUSD"},        {"direction", i % 2 ? "SELL" : "BUY"},
            {"volume", "0.5"},           {"contractSize", "100000"},  {"openPrice", "1.08512"},
            {"currentPrice", "1.08512"}, {"profit", "0"},             {"profitAskExchangeRate", "1"},
            {"profitBidExchangeRate", "1"}, {"tradeOpen", true}};
        detail->u_tradingHoldPositionList.push_back(
            PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json).value());
    }
    return detail;
}

void BM_QuoteFrameReachesTheDetailPage(benchmark::State& state) {
    const auto detail = quoteDetailRecord();
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    const auto dayPanel = PXMMarketDetailDataVW::viewWithModel(detail);
    dayPanel->updateSymbol(symbol);
    const auto positions = PXMMarketDetailPositionVW::create(detail);
    const std::array<std::pair<const char*, const char*>, 4> frames{{{"1.08529", "1.08517"},
                                                                     {"1.08535", "1.08523"},
                                                                     {"1.08521", "1.08509"},
                                                                     {"1.08543", "1.08531"}}};
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t next = 0;
    PXMLatestMarketDTO quote;
    quote.s = "EURUSD";
    for (auto _ : state) {
        quote.a = frames[next].first;
        quote.b = frames[next].second;
        const auto start = std::chrono::steady_clock::now();
        symbol->syncAsk(quote.a, quote.b);
        dayPanel->updateSymbol(symbol);
        positions->socket_onReceivedLatestQuotation(quote);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        benchmark::DoNotOptimize(detail->u_tradingHoldPositionList.front().profit);
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["p50_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_QuoteFrameReachesTheDetailPage);

}  // namespace

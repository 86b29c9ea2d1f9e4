// One live quote applied by the trading-account service while it holds 50
// open positions over 10 symbols: the matching positions re-priced, the
// totals worked out and stored, the delegates' callbacks queued. Reports
// quotes per second and the 99th percentile of one quote's time.
#include "BenchAccountHold.h"
#include "BenchFrameTimes.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/RunLoop.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSymbols = 10;
constexpr int kPositions = 50;
// Delivering the queued callbacks is the delegates' work, not the quote's.
constexpr int kQuotesBetweenDeliveries = 64;

// Overrides nothing, so the callbacks run the protocol's own bodies. It can be created only while
// the protocol has no pure virtual method.
class NoOpDelegate : public PXMMetaTraderACTManagerProtocol {};

std::string symbolName(int index) { return "SYM" + std::to_string(index); }

// Each symbol gets five positions. Both the symbol and the direction follow the index, and 10 is
// even, so a symbol's positions all face one way: SYM0 holds the orders 1, 11, 21, 31 and 41, all
// buys, and SYM1 holds only sells. The stop loss of 0.5 and the take profit of 9 lie far outside
// the quoted prices.
void holdPositions() {
    PXMMetaTraderACTManager::PositionList positions;
    for (int i = 0; i < kPositions; ++i) {
        const std::string json = R"({"orderId":)" + std::to_string(i + 1) + R"(,"symbol":")" +
                                 symbolName(i % kSymbols) + R"(","direction":")" + (i % 2 ? "SELL" : "BUY") +
                                 R"(","volume":"0.5","contractSize":"100000","openPrice":"1.08512",)"
                                 R"("currentPrice":"1.08512","profit":"0","profitAskExchangeRate":"1",)"
                                 R"("profitBidExchangeRate":"1","commission":"-3.5","storage":"0.25",)"
                                 R"("sl":"0.5","tp":"9"})";
        positions.push_back(std::make_shared<PXMMetaTraderPositionDTO>(
            PXMBaseDTO::modelWithJSONString<PXMMetaTraderPositionDTO>(json).value()));
    }
    benchHoldAccount(positions, "2712.80");
}

void BM_AccountServiceQuote(benchmark::State& state) {
    auto& service = PXMMetaTraderACTManager::shardManager();
    const auto delegate = std::make_shared<NoOpDelegate>();
    service.addDelegate(delegate);
    holdPositions();
    const std::array<const char*, 4> prices{"1.08517", "1.08523", "1.08509", "1.08531"};
    std::vector<PXMLatestMarketDTO> quotes;
    for (int round = 0; round < int(prices.size()); ++round) {
        // Quotes are laid out round by round, so a symbol comes up again only after the nine
        // others and then with a different price, also when the list wraps from 1.08531 to
        // 1.08517.
        for (int symbol = 0; symbol < kSymbols; ++symbol) {
            PXMLatestMarketDTO quote;
            quote.s = symbolName(symbol);
            // Ask and bid carry the same price, so buys and sells are quoted alike.
            quote.a = prices[std::size_t(round)];
            quote.b = prices[std::size_t(round)];
            quotes.push_back(quote);
        }
    }

    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        service.socket_onReceivedLatestQuotation(quotes[next]);
        times.stop();
        next = (next + 1) % quotes.size();
        if (next % kQuotesBetweenDeliveries == 0) {
            // The percentiles already leave the delivery out, as the frame clock has stopped;
            // pausing keeps it out of the benchmark's own time and so out of the quotes per
            // second.
            state.PauseTiming();
            core::RunLoop::main().drain();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
    service.removeDelegate(delegate.get());
    service.reset();
    // Runs what is still queued before this function returns, while the delegate is alive, so that
    // no callback is left for the next benchmark.
    core::RunLoop::main().drain();
}
BENCHMARK(BM_AccountServiceQuote);

}  // namespace

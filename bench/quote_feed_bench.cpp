// The road of one quote: its MESSAGE frame read from the WebSocket's text,
// the body decoded into a quote record and checked, and the record handed to
// twelve listeners that each keep the prices of their symbols among 300, as
// the screens and services do on the main thread; and the same road ending in
// a symbol list of 300 records, where the quote re-prices its record (the
// prices, the direction marks and the styled price texts of the row).
#include "BenchQuoteFrame.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "support/PXMMarketSocketTestAccess.h"

#include "net/StompDecoder.h"
#include "net/StompFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kFeedBenchSymbols = 300;
constexpr int kListeners = 12;
constexpr int kFrames = 1000;

// A listener holding its own records of every symbol, priced by each quote.
class PricedList : public PXMQuotationWebSocketDelegate {
public:
    PricedList() {
        for (int i = 0; i < kFeedBenchSymbols; ++i) prices_["SYM" + std::to_string(i)];
    }
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override {
        const auto found = prices_.find(quote.s);
        if (found == prices_.end()) return;
        found->second.first = quote.a;
        found->second.second = quote.b;
    }

private:
    std::unordered_map<std::string, std::pair<std::string, std::string>> prices_;
};

// A list screen's records of 300 symbols, each quote merged into its row.
class SymbolList : public PXMQuotationWebSocketDelegate {
public:
    SymbolList() {
        for (int i = 0; i < kFeedBenchSymbols; ++i) {
            auto symbol = std::make_shared<PXMSymbolDTO>();
            symbol->symbolCode = "SYM" + std::to_string(i);
            symbol->ask = "1.08012";
            symbol->bid = "1.08000";
            symbols_.push_back(std::move(symbol));
        }
    }
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override {
        benchmark::DoNotOptimize(PXMMarketUtil::syncLatestQuotation(quote, symbols_));
    }

private:
    std::vector<std::shared_ptr<PXMSymbolDTO>> symbols_;
};

std::vector<std::string> quoteFrames() {
    std::vector<std::string> frames;
    for (int i = 0; i < kFrames; ++i) {
        const std::string bid = "1.0" + std::to_string(8000 + i % 997);
        const std::string ask = "1.0" + std::to_string(8012 + i % 997);
        const std::string body = R"({"s":"SYM)" + std::to_string(i % kFeedBenchSymbols) + R"(","t":1767225600000,"a":")" + ask +
                                 R"(","b":")" + bid + R"("})";
        frames.push_back(benchQuoteFrame(i, body));
    }
    return frames;
}

// Each iteration is one frame's whole road through the feed to its
// listeners; the slowest 1 % is reported as p99.
template <class Listener>
void runFrames(benchmark::State& state, int listenerCount) {
    const auto feed = PXMMarketSocketTestAccess::create();
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < listenerCount; ++i) {
        listeners.push_back(std::make_shared<Listener>());
        feed->addDelegate(listeners.back());
    }
    const auto frames = quoteFrames();
    net::StompDecoder decoder;
    std::vector<double> nanoseconds;
    nanoseconds.reserve(1 << 20);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& event : decoder.feed(frames[next])) {
            PXMMarketSocketTestAccess::receiveQuotation(*feed, event.frame.body);
        }
        const auto end = std::chrono::steady_clock::now();
        if (nanoseconds.size() < nanoseconds.capacity()) {
            nanoseconds.push_back(std::chrono::duration<double, std::nano>(end - start).count());
        }
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations());
    if (!nanoseconds.empty()) {
        const auto p99 = nanoseconds.begin() + static_cast<std::ptrdiff_t>(nanoseconds.size() * 99 / 100);
        std::nth_element(nanoseconds.begin(), p99, nanoseconds.end());
        state.counters["p99_us"] = *p99 / 1000.0;
    }
}

void BM_QuoteFrameDecodedAndFannedOut(benchmark::State& state) { runFrames<PricedList>(state, kListeners); }
BENCHMARK(BM_QuoteFrameDecodedAndFannedOut);

// Target: at least 100000 frames a second on one core, p99 under 1 ms.
void BM_QuoteFrameRepricesASymbolList(benchmark::State& state) { runFrames<SymbolList>(state, 1); }
BENCHMARK(BM_QuoteFrameRepricesASymbolList);

}  // namespace

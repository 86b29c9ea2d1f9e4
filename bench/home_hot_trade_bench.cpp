// A live quote reaching the seven hot-trade lines of the home screen, as the
// quote feed hands it to every listener: six lines drop it on their symbol
// test, the seventh re-prices its record and redraws its labels. Reports
// quotes per second and the 99th percentile of one quote's time (target:
// at least 100k quotes a second, p99 under 1 ms).
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeSymbolCell.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 7;

void BM_HomeHotTradeQuote(benchmark::State& state) {
    std::vector<std::shared_ptr<PXMMainpageHotTradeSymbolCell>> lines;
    for (int index = 0; index < kLines; ++index) {
        auto record = std::make_shared<PXMHotTradeSymbolDTO>();
        record->symbolCode = "SYM" + std::to_string(index);
        record->bid = "1.08512";
        record->ask = "1.08520";
        record->yc = "1.08000";
        record->priceScale = 5;
        record->hotLevel = index % 4;
        auto line = PXMMainpageHotTradeSymbolCell::create();
        line->setModel(record);
        lines.push_back(line);
    }
    const std::array<const char*, 4> prices{"1.08517", "1.08523", "1.08509", "1.08531"};
    std::vector<PXMLatestMarketDTO> quotes;
    for (const char* price : prices) {
        PXMLatestMarketDTO quote;
        quote.s = "SYM3";
        quote.a = price;
        quote.b = price;
        quotes.push_back(quote);
    }
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& line : lines) line->socket_onReceivedLatestQuotation(quotes[next]);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        next = (next + 1) % quotes.size();
    }
    state.SetItemsProcessed(state.iterations());
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["p50_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_HomeHotTradeQuote);

}  // namespace

// The Markets tab under the quote feed: one MESSAGE frame read from the
// WebSocket's text, its body decoded into a quote, and the quote handed to
// the tab's category lists, whose list holding the symbol re-prices it and
// binds its visible row again. Seven categories of six symbols (the change
// style, the first category on screen), quotes for the symbols in turn, one
// body in twenty cut off halfway, as a broken feed sends them. At the load
// test's 2,000 quotes a second the client has 500 us for each.
#include "BenchQuoteFrame.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Info/PXMCacheManager.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/Paths.h"
#include "support/PXMMarketManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include "net/StompDecoder.h"
#include "net/StompFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMarketsBenchCategories = 7;
constexpr int kMarketsBenchSymbolsPerCategory = 6;
constexpr int kMarketsBenchFrames = 840;
constexpr int kMarketsBenchMalformedEvery = 20;

std::string marketsBenchCode(int index) { return "SYM" + std::to_string(index); }

// The benchmark keeps the client's cache in a folder of its own, never in the user's.
std::filesystem::path marketsBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-markets-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The categories as the market manager loads them, each category's list
// cached as its page shows it at once.
void cacheMarketsCategories() {
    PXMMarketManager::CategoryList categories;
    for (int c = 0; c < kMarketsBenchCategories; ++c) {
        auto category = std::make_shared<PXMCategorySymbolDTO>();
        category->categoryCode = "CAT" + std::to_string(c);
        category->categoryName = "Category " + std::to_string(c);
        std::vector<PXMSymbolDTO> listed;
        for (int s = 0; s < kMarketsBenchSymbolsPerCategory; ++s) {
            PXMSymbolDTO symbol;
            symbol.symbolCode = marketsBenchCode(c * kMarketsBenchSymbolsPerCategory + s);
            symbol.desc = "Symbol " + std::to_string(c * kMarketsBenchSymbolsPerCategory + s);
            symbol.priceScale = 5;
            symbol.tickSize = "0.00001";
            symbol.yc = "1.08000";
            symbol.tradeOpen = true;
            symbol.syncAsk("1.08512", "1.08500");
            category->symbolList.push_back(symbol);
            listed.push_back(symbol);
        }
        PXMCacheManager::sharedManager().marketSymbolList().setCache(listed, *category->categoryCode);
        categories.push_back(std::move(category));
    }
    PXMMarketManagerTestAccess::setCategories(std::move(categories));
}

std::vector<std::string> marketsBenchFrames() {
    constexpr int symbols = kMarketsBenchCategories * kMarketsBenchSymbolsPerCategory;
    std::vector<std::string> frames;
    for (int i = 0; i < kMarketsBenchFrames; ++i) {
        const std::string bid = "1.0" + std::to_string(8000 + i % 997);
        const std::string ask = "1.0" + std::to_string(8012 + i % 997);
        std::string body = R"({"s":")" + marketsBenchCode(i % symbols) + R"(","t":1767225600000,"a":")" + ask +
                           R"(","b":")" + bid + R"("})";
        if (i % kMarketsBenchMalformedEvery == kMarketsBenchMalformedEvery - 1) body.resize(body.size() / 2);
        frames.push_back(benchQuoteFrame(i, body));
    }
    return frames;
}

// Whether a label under view shows text, hidden or not.
bool marketsBenchShows(const ui::View& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && label->text() == text) return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [&text](const auto& child) { return child && marketsBenchShows(*child, text); });
}

void BM_FeedMessageToMarketsRow(benchmark::State& state) {
    const auto folder = marketsBenchFolder();
    core::Paths::setRootOverride(folder);
    cacheMarketsCategories();
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleChange;
    {
        const auto window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        const auto markets = std::make_shared<PXMMarketViewController>();
        window->setRootViewController(markets);
        window->layoutIfNeeded();
        auto& feed = PXMMarketSocket::sharedInstance();
        // A quote of the first listed symbol must reach its row, or nothing is measured.
        PXMMarketSocketTestAccess::receiveQuotation(
            feed, R"({"s":")" + marketsBenchCode(0) + R"(","t":1767225600000,"a":"1.23468","b":"1.23456"})");
        // (A skipped benchmark runs no iterations.)
        if (!marketsBenchShows(*markets->view(), "1.23456")) state.SkipWithError("the first category's rows show no quote");

        const auto frames = marketsBenchFrames();
        net::StompDecoder decoder;
        std::vector<double> micros;
        micros.reserve(1 << 20);
        std::size_t next = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (auto& event : decoder.feed(frames[next])) {
                PXMMarketSocketTestAccess::receiveQuotation(feed, event.frame.body);
            }
            const auto end = std::chrono::steady_clock::now();
            if (micros.size() < micros.capacity()) {
                micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            }
            next = (next + 1) % frames.size();
            // The window lays out once a frame, not once a quote.
            if (next % 40 == 0) window->layoutIfNeeded();
        }
        state.SetItemsProcessed(state.iterations());
        if (!micros.empty()) {
            std::sort(micros.begin(), micros.end());
            state.counters["p50_us"] = micros[micros.size() / 2];
            state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        }
    }
    PXMMarketManagerTestAccess::forget();
    PXMCacheManager::sharedManager().clear();
    core::Paths::setRootOverride({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_FeedMessageToMarketsRow)->Unit(benchmark::kMicrosecond);

}  // namespace

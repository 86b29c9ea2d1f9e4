#include "IntegrationBrokerTest.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Business/Quotation/VC/PXMSymbolListVC.h"
#include "Info/PXMCacheDictionary.h"
#include "Info/PXMCacheManager.h"
#include "core/RunLoop.h"
#include "src_ui/ShownTexts.h"
#include "core/UserDefaults.h"
#include "ui/graphics/Image.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* kPricePath = "/market/symbol/price";
// The rows of the first category that the tallest row style still has room for.
constexpr std::size_t kRowsEveryStyleShows = 6;

// The markets page with the broker's categories in each list style, written
// to PNG files for the developer to look at, each showing its rows, with no
// text drawn over another.
class MarketPageSnapshotIntegrationTest : public IntegrationBrokerTest {
protected:
    void TearDown() override {
        pager.reset();
        window.reset();
        core::runUntil([] { return false; }, 50);
        PXMCacheManager::sharedManager().marketSymbolList().removeAllCache();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
        IntegrationBrokerTest::TearDown();
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<PXMMarketViewController> pager;
};

TEST_F(MarketPageSnapshotIntegrationTest, EveryListStyleDrawsTheFirstCategory) {
    const std::map<int64_t, std::string> styles = {
        {0, "columns"}, {1, "change"}, {2, "grid"}, {3, "trend_line"}};
    PXMMarketManager& manager = PXMMarketManager::sharedInstance();
    if (!manager.categorySymbolList() || manager.categorySymbolList()->empty()) {
        bool synced = false;
        manager.syncMarketSymbolListOnCompletionBlock([&synced](const auto&) { synced = true; });
        waitFor([&synced] { return synced; });
    }
    for (const auto& [style, name] : styles) {
        SCOPED_TRACE(name);
        PXMMarketPreferencesManager::shared().listStyle = style;
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        pager = std::make_shared<PXMMarketViewController>();
        const std::size_t prices = requestsTo(kPricePath);
        window->setRootViewController(pager);
        window->layoutIfNeeded();
        // The first page is loaded and priced.
        waitFor([&] { return requestsTo(kPricePath) > prices; });
        core::runUntil([] { return false; }, 100);
        advance(1000);
        window->layoutIfNeeded();

        const auto file = scratchFolder() / ("markets_page_" + name + ".png");
        ASSERT_TRUE(window->writePng(file));
        // The first category's name, and a row (or card) for each of its
        // first symbols, its code whole: every style has room for six.
        const auto& first = *manager.categorySymbolList()->front();
        ASSERT_GE(first.symbolList.size(), kRowsEveryStyleShows);
        EXPECT_TRUE(showsWhole(first.categoryName.value_or("?")));
        for (std::size_t row = 0; row < kRowsEveryStyleShows; ++row) {
            EXPECT_TRUE(showsWhole(first.symbolList[row].symbolCode.value_or("?")));
        }
        // Chips, prices and names each in a place of their own.
        EXPECT_TRUE(shownTextsDoNotOverlap());
        pager.reset();
        window.reset();
    }
}

}  // namespace

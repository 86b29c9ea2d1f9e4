/*
 * Gives the symbol picking tests a small, known market inside a key window, with English texts.
 * Test data goes straight into the shared market manager through its test access, while prices
 * enter as raw quote frames through the shared socket, so views and records are updated along the
 * same path as for a received frame. Teardown undoes the manager and the language before the
 * window fixture ends.
 */
#pragma once

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"

#include "src_ui/KeyWindowTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The market manager holding three small categories (EURUSD listed twice,
// last in "Crosses") and a watchlist of XAUUSD, put back after each test.
class ChangeSymbolFixture : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        PXMMarketManagerTestAccess::setCategories(PXMMarketManager::CategoryList{
            category("Forex", {"EURUSD", "GBPUSD", "USDJPY", "EURJPY"}),
            category("Metals", {"XAUUSD", "XAGUSD"}),
            category("Crosses", {"EURGBP", "EURUSD"}),
        });
        // The watchlist entry is looked up among the categories, so they must be set first. The
        // list then holds the manager's own record, not a second one for the same code.
        PXMMarketManagerTestAccess::setWatchList(
            PXMMarketManager::SymbolList{PXMMarketManager::sharedInstance().filterSymbolsWithSymbolCode("XAUUSD")});
    }
    void TearDown() override {
        PXMMarketManagerTestAccess::forget();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    // The name serves as the category code too. Codes are added in order and duplicates are kept,
    // so twelve equal codes give a category that counts twelve.
    static std::shared_ptr<PXMCategorySymbolDTO> category(const std::string& name,
                                                          const std::vector<std::string>& codes) {
        auto made = std::make_shared<PXMCategorySymbolDTO>();
        made->categoryName = name;
        made->categoryCode = name;
        for (const auto& code : codes) {
            PXMSymbolDTO symbol;
            symbol.symbolCode = code;
            symbol.priceScale = 5;
            made->symbolList.push_back(std::move(symbol));
        }
        return made;
    }
    // A quote frame through the process-wide feed, as the socket hands it on.
    static void quote(const std::string& symbol, const std::string& ask, const std::string& bid) {
        // Prices travel as JSON strings, so a test can also send "abc" or an empty price. The ask
        // comes before the bid, and nothing is escaped, so arguments must not contain quotes or
        // backslashes.
        PXMMarketSocketTestAccess::receiveQuotation(
            PXMMarketSocket::sharedInstance(),
            R"({"s":")" + symbol + R"(","t":1,"a":")" + ask + R"(","b":")" + bid + R"("})");
    }
};

#pragma once

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "support/PXMCommonSymbolListManagerTestAccess.h"

#include "src_ui/KeyWindowTest.h"

#include <memory>
#include <optional>
#include <string>

// Quotation rows on the default phone, with the list settings, the common
// symbol list and the rise/fall scheme put back after each test.
class QuotationRowFixture : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        PXMMarketPreferencesManager::shared() = PXMMarketPreferencesManager();
    }
    void TearDown() override {
        PXMMarketPreferencesManager::shared().restore();
        PXMCommonSymbolListManagerTestAccess::setList({});
        useScheme(0);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    static void useScheme(uint64_t index) {
        auto& theme = PXMThemeManager::sharedManager();
        theme.setSelectIndex(index);
        theme.updateDefaultThemeRiseFallColor();
    }

    // A symbol whose last quote moved the bid and the ask as given (the
    // second prices are the quote's).
    static std::shared_ptr<PXMSymbolDTO> symbol(const std::string& code, const std::string& bidBefore,
                                                const std::string& bid, bool tradeOpen = true) {
        auto s = std::make_shared<PXMSymbolDTO>();
        s->symbolCode = code;
        s->desc = code + " description";
        s->priceScale = 5;
        s->yc = "1.10000";
        s->tickSize = "0.00001";
        s->t = 1'700'000'000'000;
        s->bid = bidBefore;
        s->ask = bidBefore;
        s->syncAsk(bid, bid, tradeOpen);
        return s;
    }

    // Shows the row at the top of the window, as wide as the screen.
    template <class Row>
    void show(const std::shared_ptr<Row>& row, double height) {
        row->setFrame(ui::Rect(0, 0, 375, height));
        window->view()->addSubview(row);
        window->layoutIfNeeded();
    }
};

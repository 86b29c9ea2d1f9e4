/*
 * Checks the bar of pending, sell and buy buttons with its spread badge, which is fed one symbol
 * model at a time through updateSymbol(). The prices, tick size and open flag of the model decide
 * the titles, the spread and two button states: enabled when the needed prices are held, selected
 * when the market is closed. A third state, the lock on selling, also depends on the shared
 * account manager and the shared symbol list, which a test fills before updateSymbol() and
 * TearDown() resets.
 */
#include "../../KeyWindowTest.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Extension/UIButton+Lock.h"
#include "Info/BundleEx.h"
#include "support/PXMCommonSymbolListManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMMarketDetailOperationVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The language comes before the bar, because the buttons carry their localized words from
        // creation on, before any symbol is set.
        BundleEx::setLanguage("en");
        bar_ = PXMMarketDetailOperationVW::create();
        window->view()->addSubview(bar_);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The symbol list, the accounts and the language are shared and outlive the bar. Left as
        // they are, a switch or a category from one test could lock the sell button in another.
        PXMCommonSymbolListManagerTestAccess::setSymbolList({});
        PXMMetaTraderACTManagerTestAccess::forget();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The two prices lie 0.0001 apart; tests that need others overwrite them before
    // updateSymbol().
    static std::shared_ptr<PXMSymbolDTO> symbol(const char* code, std::optional<std::string> tickSize, bool open) {
        auto model = std::make_shared<PXMSymbolDTO>();
        model->symbolCode = code;
        model->ask = "1.23456";
        model->bid = "1.23446";
        model->tickSize = std::move(tickSize);
        model->tradeOpen = open;
        return model;
    }
    // The current account, with or without a stock-sell switch of its own.
    static void account(std::optional<bool> stockSellSwitch) {
        auto live = PXMMetaTraderACTManagerTestAccess::account("9001");
        // An absent switch is not the same as one set to false: only false can lock selling.
        live.stockSellSwitch = stockSellSwitch;
        PXMMetaTraderACTManagerTestAccess::setAccounts(live, std::nullopt);
    }
    // Replaces the whole symbol list with a single entry. The category is free, and the forex case
    // uses this helper too.
    static void shares(const char* code, const char* category) {
        auto entry = std::make_shared<PXMCommonSymbolListModel>();
        entry->symbolCode = code;
        entry->categoryCode = category;
        PXMCommonSymbolListManagerTestAccess::setSymbolList({entry});
    }

    std::shared_ptr<PXMMarketDetailOperationVW> bar_;
};

TEST_F(PXMMarketDetailOperationVWTest, ShowsTheLivePricesAndTheSpreadInPoints) {
    EXPECT_EQ(bar_->buyB()->titleForState(ui::ControlState::normal), BundleEx::localized("Deal_Buy"));
    bar_->updateSymbol(symbol("EURUSD", "0.00001", true));
    EXPECT_EQ(bar_->buyB()->titleForState(ui::ControlState::normal), BundleEx::localized("Deal_Buy") + " 1.23456");
    EXPECT_EQ(bar_->sellB()->titleForState(ui::ControlState::normal), BundleEx::localized("Deal_Sell") + " 1.23446");
    // (1.23456 - 1.23446) / 0.00001 = 10 points.
    EXPECT_EQ(bar_->spreadL()->text(), "10");
    EXPECT_FALSE(bar_->spreadL()->isHidden());
    bar_->updateSymbol(symbol("EURUSD", std::nullopt, true));
    EXPECT_TRUE(bar_->spreadL()->isHidden()) << "no tick size, no spread";
}

// Titles as long as those of German or Spanish fill their buttons: they shrink
// clear of the spread badge that lies over the buttons' facing ends.
TEST_F(PXMMarketDetailOperationVWTest, LongTitlesStayClearOfTheSpreadBadge) {
    bar_->updateSymbol(symbol("EURUSD", "0.00001", true));
    // The long titles have to follow updateSymbol(), which writes titles of its own.
    bar_->sellB()->setTitle("Verkaufen 1.23446", ui::ControlState::normal);
    bar_->buyB()->setTitle("Comprar ahora 1.23456", ui::ControlState::normal);
    window->layoutIfNeeded();
    // The badge's frame is taken as a rect in the bar's coordinates, so each title is converted to
    // the bar before the two are compared.
    const ui::Rect badge = bar_->spreadL()->frame();
    for (const auto& button : {bar_->sellB(), bar_->buyB()}) {
        const auto title = button->titleLabel();
        SCOPED_TRACE(title->text());
        // Needed beside the position check, since a text that was cut off would keep clear of the
        // badge as well.
        EXPECT_FALSE(title->isTextCutShort());
        // The text fits its label, and the label lies beside the badge.
        const ui::Rect shown = title->convertRectTo(title->bounds(), bar_.get());
        EXPECT_TRUE(shown.maxX() <= badge.minX() || shown.minX() >= badge.maxX())
            << "title " << shown.minX() << "-" << shown.maxX() << ", badge " << badge.minX() << "-" << badge.maxX();
    }
}

// A ticket opened without a price would trade at nothing: each button waits
// for the price it names, the pending one for both.
TEST_F(PXMMarketDetailOperationVWTest, ButtonsWaitForThePricesTheyTradeAt) {
    struct Case {
        const char* name;
        std::optional<std::string> ask, bid;
        bool pending, sell, buy;
    };
    const Case cases[] = {
        {"no price yet", std::nullopt, std::nullopt, false, false, false},
        {"an ask only", "1.23456", std::nullopt, false, false, true},
        {"a bid only", std::nullopt, "1.23446", false, true, false},
        {"empty prices", "", "", false, false, false},
        {"both", "1.23456", "1.23446", true, true, true},
    };
    // The order pending, sell, buy is that of the flags in Case; the vectors are compared by
    // position.
    auto enabled = [this] {
        return std::vector<bool>{bar_->pendingB()->isEnabled(), bar_->sellB()->isEnabled(), bar_->buyB()->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false})) << "before any symbol";
    // One bar goes through all cases, so a button must also be switched off again: buying is
    // enabled with only an ask and disabled in the next case, which has only a bid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = symbol("EURUSD", "0.00001", true);
        model->ask = c.ask;
        model->bid = c.bid;
        bar_->updateSymbol(model);
        EXPECT_EQ(enabled(), (std::vector<bool>{c.pending, c.sell, c.buy}));
        // The pending ticket needs both prices, as a spread does: no "0" between none.
        EXPECT_EQ(bar_->spreadL()->isHidden(), !c.pending) << "a spread only between two prices held";
    }
}

TEST_F(PXMMarketDetailOperationVWTest, AClosedMarketGreysSellAndBuyOnly) {
    // Closed comes first, so the second round also shows that an open market takes the selected
    // state away again. That state is separate from isEnabled(), which depends on the prices.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        bar_->updateSymbol(symbol("EURUSD", "0.00001", open));
        EXPECT_EQ(bar_->sellB()->isSelected(), !open);
        EXPECT_EQ(bar_->buyB()->isSelected(), !open);
        EXPECT_FALSE(bar_->pendingB()->isSelected());
    }
}

TEST_F(PXMMarketDetailOperationVWTest, SellIsLockedForSharesOnlyWhereTheAccountSaysSo) {
    struct Case {
        const char* name;
        std::optional<bool> stockSellSwitch;
        const char* category;
        bool locked;
    };
    // Selling is locked only when both hold: the switch is present and false, and the category is
    // a share, be it SHARE or SHARE_HK.
    const Case cases[] = {
        {"switch off, a share", false, "SHARE_HK", true},
        {"switch off, a plain share", false, "SHARE", true},
        {"switch off, forex", false, "FOREX", false},
        {"no switch value", std::nullopt, "SHARE_HK", false},
        {"switch on", true, "SHARE_HK", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The account and the category go in before updateSymbol(), as the lock is read straight
        // after it. The symbol code must be the same in the list and in the model for the category
        // to be found.
        account(test.stockSellSwitch);
        shares("00700", test.category);
        bar_->updateSymbol(symbol("00700", "0.01", true));
        EXPECT_EQ(isLocked(*bar_->sellB()), test.locked);
        EXPECT_FALSE(isLocked(*bar_->buyB()));
        EXPECT_FALSE(isLocked(*bar_->pendingB()));
    }
}

}  // namespace

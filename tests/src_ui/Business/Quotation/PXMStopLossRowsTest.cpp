/*
 * Tests the table rows that set a stop loss or take profit, chiefly the expanded row that keeps a
 * price and a profit amount in step. The test plays the form: it passes the order and quote in
 * through updateAsk, and takes a new price back through the value change block, storing it for the
 * next update. A typed amount becomes a fixed target from which later updates derive the price,
 * until a typed price or a change of side drops it. Prices are held to a minimum distance from the
 * market and stay above 0.
 */
#include "../../KeyWindowTest.h"

#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ExpandRow = PXMQuotationStopLossExpandTableViewCell;

// One order on one quote, as a form hands it to the row.
struct Order {
    std::string ask = "1.08520";
    std::string bid = "1.08500";
    // The opening price of a pending order; it replaces the quote when isPending is set.
    std::optional<std::string> pendingPrice;
    // 0 is a buy, which opens at the ask and closes at the bid; 1 is a sell, the other way round.
    int64_t side = 0;
    bool isPending = false;
    std::optional<std::string> settingValue = "1.08400";
    // Converts profit into the account's money. Without it no price can be worked out from an
    // amount.
    std::optional<std::string> rate = "1";
    // The divisor of the profit rate; with 0 or nothing here the rate shows as "--".
    std::optional<std::string> margin = "217.04";
};

class PXMStopLossRowsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        row_ = PXMBaseTVCL::create<ExpandRow>(ui::TableViewCellStyle::standard, "row");
        row_->setFrame({0, 100, 375, 120});
        window->view()->addSubview(row_);
        window->layoutIfNeeded();
        row_->setOnValueChangeBlock([this](const std::string& price) {
            prices_.push_back(price);
            // Without this the next update would pass the old price in again, and the row would
            // see a difference and send its price once more.
            order_.settingValue = price;  // what the form does with it
        });
        row_->setOnAimValueChangeBlock([this] { ++aimChanges_; });
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    void update(bool isTakeProfit) {
        row_->setIsTakeProfit(isTakeProfit);
        // The fixed arguments are a minimum distance of 0.00050, a tick of 0.00001, 5 digits, 0.1
        // lots and a contract of 100000. A price move of 0.0001 is thus worth 1.00 at rate 1.
        row_->updateAsk(order_.ask, order_.bid, order_.pendingPrice, order_.side, isTakeProfit, order_.isPending,
                        order_.settingValue, "0.00050", "0.00001", 5, "0.1", "100000", order_.rate, order_.margin);
    }
    void typeAmount(const std::string& value) {
        // Done without focus, so a later update is free to rewrite the field; a field being edited
        // would be left alone.
        row_->amountField()->setText(value);
        row_->amountField()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
    static std::string title(bool isTakeProfit, const std::string& rest) {
        return BundleEx::localized(isTakeProfit ? "Deal_TakeProfit" : "Deal_StopLoss") + " " + rest;
    }

    std::shared_ptr<ExpandRow> row_;
    Order order_;
    std::vector<std::string> prices_;
    int aimChanges_ = 0;
};

TEST_F(PXMStopLossRowsTest, TheRangeIsMeasuredFromTheClosingSide) {
    struct Case {
        int64_t side;
        bool isTakeProfit;
        const char* title;
        const char* max;
        const char* min;
    };
    const std::string largest = PXMSLTPEditField::largestValue();
    // A buy closes at the bid: 1.08500 less 0.00050 is 1.08450 for the stop loss, and plus 0.00050
    // is 1.08550 for the take profit. A sell closes at the ask, 1.08520, which gives 1.08570 and
    // 1.08470. Where the market sets an upper limit, the lower one is a single tick, so that 0 is
    // never accepted.
    const Case cases[] = {
        {0, false, "<= 1.08450", "1.08450", "0.00001"},
        {0, true, ">= 1.08550", nullptr, "1.08550"},
        {1, false, ">= 1.08570", nullptr, "1.08570"},
        {1, true, "<= 1.08470", "1.08470", "0.00001"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        order_.side = test.side;
        update(test.isTakeProfit);
        EXPECT_EQ(row_->nameLabel()->text(), title(test.isTakeProfit, test.title));
        EXPECT_EQ(row_->priceField()->max(), test.max ? test.max : largest);
        EXPECT_EQ(row_->priceField()->min(), test.min);
        EXPECT_EQ(row_->priceField()->decimalPlaces(), 5);
        EXPECT_EQ(row_->priceField()->tickSize(), "0.00001");
    }
}

TEST_F(PXMStopLossRowsTest, AFixedPriceShowsItsProfitAndRate) {
    update(false);
    EXPECT_EQ(row_->priceField()->text(), "1.08400");
    // Measured from the ask, where a buy opens: (1.08400 - 1.08520) × 0.1 × 100000 = -12.00. Over
    // the margin of 217.04 that is -5.53%.
    EXPECT_EQ(row_->amountField()->text(), "-$12.00");
    EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": -5.53%");
    EXPECT_EQ(row_->rateLabel()->textColor(), PXMThemeManager::sharedManager().decreasePriceColor);
    // Showing a price the form handed in must not report it back as a change.
    EXPECT_TRUE(prices_.empty());

    // A margin of 0 and a missing one are treated alike, since neither can be divided by; the
    // colour turns neutral too.
    for (const std::optional<std::string>& margin : {std::optional<std::string>("0"), std::optional<std::string>()}) {
        order_.margin = margin;
        update(false);
        EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": --");
        EXPECT_EQ(row_->rateLabel()->textColor(), PXMThemeManager::sharedManager().subtitleColor);
    }
}

TEST_F(PXMStopLossRowsTest, APendingOrderWithoutItsPriceShowsNoProfit) {
    order_.isPending = true;
    update(false);
    EXPECT_EQ(row_->amountField()->text(), "--");
    EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": --");
    // Now both figures start from the pending price and not from the quote: the limit is 1.09000 -
    // 0.00050 = 1.08950, and the amount is (1.08400 - 1.09000) × 10000 = -60.00.
    order_.pendingPrice = "1.09000";
    update(false);
    EXPECT_EQ(row_->nameLabel()->text(), title(false, "<= 1.08950"));
    EXPECT_EQ(row_->amountField()->text(), "-$60.00");
}

TEST_F(PXMStopLossRowsTest, ATypedAmountIsSignedByTheRow) {
    struct Case {
        bool isTakeProfit;
        const char* typed;
        const char* stored;
    };
    // The user types a size without a sign. A stop loss makes it negative, which also rewrites
    // 50.00 as -50; zero takes no sign, and a take profit keeps the text as typed.
    for (const Case& test : {Case{false, "50.00", "-50"}, Case{false, "0.00", "0.00"}, Case{true, "50.00", "50.00"}}) {
        SCOPED_TRACE(test.typed);
        // No update has run here, so the sign depends on this flag alone and it has to be set
        // before the amount is typed.
        row_->setIsTakeProfit(test.isTakeProfit);
        aimChanges_ = 0;
        typeAmount(test.typed);
        EXPECT_EQ(row_->aimAmount(), test.stored);
        EXPECT_EQ(aimChanges_, 1);
    }
}

TEST_F(PXMStopLossRowsTest, AFixedAmountMovesThePriceWithTheMarketOnce) {
    update(false);
    typeAmount("50.00");
    update(false);
    // BUY opens at the ask: 1.08520 − 50 ÷ (0.1 × 100000) = 1.08020.
    EXPECT_EQ(prices_, std::vector<std::string>{"1.08020"});
    EXPECT_EQ(row_->amountField()->text(), "-$50.00");
    // Nothing changed in between, so nothing may be sent; a row that reported on each quote would
    // flood the form with equal prices.
    update(false);
    EXPECT_EQ(prices_.size(), 1u) << "the stored price equals the target";
    // The ask rises by 0.00100 and the price follows by as much, to 1.08120, which keeps the loss
    // at 50. The rate is -50 ÷ 217.04 = -23.04%.
    order_.ask = "1.08620";
    update(false);
    EXPECT_EQ(prices_.back(), "1.08120");
    EXPECT_EQ(row_->priceField()->text(), "1.08120");
    EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": -23.04%");
}

// An amount whose price would lie nearer the market than it allows (25
// ticks from the closing side here) gets the allowed level, as a typed price
// does, and the amount then shows what the order makes there; an amount
// whose price lies beyond the level keeps both. 0.01 lots at rate 1 of a
// symbol of each count of digits, both sides, both limits.
TEST_F(PXMStopLossRowsTest, APriceFromAnAmountIsHeldToTheAllowedLevel) {
    constexpr int64_t kBuy = 0;
    constexpr int64_t kSell = 1;
    struct Symbol {
        const char* code;
        uint64_t digits;
        const char* ask;
        const char* bid;
        const char* tick;
        const char* contractSize;
    };
    const Symbol symbols[] = {
        {"JPN225", 0, "33472", "33464", "1", "100"},
        {"US30", 1, "37564.3", "37562.3", "0.1", "1"},
        {"XAUUSD", 2, "2034.76", "2034.56", "0.01", "100"},
        {"USDJPY", 3, "149.546", "149.532", "0.001", "100000"},
        {"XRPUSD", 4, "0.6132", "0.6123", "0.0001", "10000"},
        {"EURUSD", 5, "1.08468", "1.08456", "0.00001", "100000"},
    };
    struct Case {
        const char* code;
        int64_t side;
        bool isTakeProfit;
        const char* typed;
        const char* price;   // sent to the form and shown
        const char* amount;  // shown
    };
    // EURUSD buy, stop loss, 0.01: 0.01 lots of 100000 are 1000 units, so the amount asks for
    // 1.08468 - 0.00001 = 1.08467. The allowed level is 1.08456 - 0.00025 = 1.08431, so that is
    // sent, and it loses 0.37. US30 buy, take profit, 0.01: the amount asks for 37564.3 + 1 =
    // 37565.3, already beyond the level of 37564.8, so both price and amount stay.
    const Case cases[] = {
        {"JPN225", kBuy, false, "0.01", "33439", "-$33.00"},
        {"JPN225", kBuy, true, "0.01", "33489", "$17.00"},
        {"JPN225", kSell, false, "0.01", "33497", "-$33.00"},
        {"JPN225", kSell, true, "0.01", "33447", "$17.00"},
        {"JPN225", kBuy, false, "50", "33422", "-$50.00"},
        // -0.045 dollars, shown as money is: half to even.
        {"US30", kBuy, false, "0.01", "37559.8", "-$0.04"},
        {"US30", kBuy, true, "0.01", "37565.3", "$0.01"},
        {"US30", kSell, false, "0.01", "37566.8", "-$0.04"},
        {"US30", kSell, true, "0.01", "37561.3", "$0.01"},
        {"US30", kSell, true, "50", "32562.3", "$50.00"},
        {"XAUUSD", kBuy, false, "0.01", "2034.31", "-$0.45"},
        {"XAUUSD", kBuy, true, "0.01", "2034.81", "$0.05"},
        {"XAUUSD", kSell, false, "0.01", "2035.01", "-$0.45"},
        {"XAUUSD", kSell, true, "0.01", "2034.51", "$0.05"},
        {"XAUUSD", kBuy, true, "50", "2084.76", "$50.00"},
        {"USDJPY", kBuy, false, "0.01", "149.507", "-$39.00"},
        {"USDJPY", kBuy, true, "0.01", "149.557", "$11.00"},
        {"USDJPY", kSell, false, "0.01", "149.571", "-$39.00"},
        {"USDJPY", kSell, true, "0.01", "149.521", "$11.00"},
        {"USDJPY", kSell, false, "50", "149.582", "-$50.00"},
        {"XRPUSD", kBuy, false, "0.01", "0.6098", "-$0.34"},
        {"XRPUSD", kBuy, true, "0.01", "0.6148", "$0.16"},
        {"XRPUSD", kSell, false, "0.01", "0.6157", "-$0.34"},
        {"XRPUSD", kSell, true, "0.01", "0.6107", "$0.16"},
        {"XRPUSD", kBuy, false, "50", "0.1132", "-$50.00"},
        {"EURUSD", kBuy, false, "0.01", "1.08431", "-$0.37"},
        {"EURUSD", kBuy, true, "0.01", "1.08481", "$0.13"},
        {"EURUSD", kSell, false, "0.01", "1.08493", "-$0.37"},
        {"EURUSD", kSell, true, "0.01", "1.08443", "$0.13"},
        {"EURUSD", kSell, true, "50", "1.03456", "$50.00"},
        // More than the order can lose or make below the market: the first
        // price above 0, as the broker reads a level of 0 as none.
        {"JPN225", kBuy, false, "50000", "1", "-$33,471.00"},
        {"XRPUSD", kBuy, false, "100", "0.0001", "-$61.31"},
        {"EURUSD", kSell, true, "5000", "0.00001", "$1,084.55"},
    };
    for (const Case& test : cases) {
        const auto symbol = std::find_if(std::begin(symbols), std::end(symbols),
                                         [&test](const Symbol& each) { return std::string(each.code) == test.code; });
        // A code missing from the table ends the test here, before the end iterator would be
        // dereferenced.
        ASSERT_NE(symbol, std::end(symbols));
        SCOPED_TRACE(::testing::Message() << test.code << (test.side == kBuy ? " buy " : " sell ")
                                          << (test.isTakeProfit ? "take profit " : "stop loss ") << test.typed);
        auto row = PXMBaseTVCL::create<ExpandRow>(ui::TableViewCellStyle::standard, "held");
        row->setFrame({0, 300, 375, 120});
        window->view()->addSubview(row);
        window->layoutIfNeeded();
        // These stand in for the form of this case. The block holds them by reference, so they
        // must outlive the row's last update in the loop.
        std::optional<std::string> setting;
        std::vector<std::string> sent;
        row->setOnValueChangeBlock([&](const std::string& price) {
            sent.push_back(price);
            setting = price;
        });
        // The distance is 25 ticks of the symbol, worked out on decimal strings: 0.1 gives 2.5 and
        // 0.00001 gives 0.00025.
        const std::string level = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply,
                                                                      std::string(symbol->tick), std::string("25"));
        const auto update = [&] {
            row->updateAsk(symbol->ask, symbol->bid, std::nullopt, test.side, test.isTakeProfit, false, setting,
                           level, symbol->tick, symbol->digits, "0.01", symbol->contractSize, "1", std::nullopt);
        };
        row->setIsTakeProfit(test.isTakeProfit);
        // The row needs the quote and the order before the amount is typed; the update after the
        // typing must leave exactly one price sent.
        update();
        row->amountField()->setText(test.typed);
        row->amountField()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        update();
        EXPECT_EQ(sent, std::vector<std::string>{test.price});
        EXPECT_EQ(row->priceField()->text(), test.price);
        EXPECT_EQ(row->amountField()->text(), test.amount);
        // The stored price has to be compared with the held price. Compared with the raw one,
        // 1.08467 against a stored 1.08431, it would differ each time and be sent again on each
        // quote.
        update();
        EXPECT_EQ(sent.size(), 1u) << "the form holds the held price";
        EXPECT_EQ(row->amountField()->text(), test.amount);
        row->removeFromSuperview();
    }
}

TEST_F(PXMStopLossRowsTest, AnAmountNoPriceCanReachLeavesThePriceAlone) {
    // Without a rate the amount cannot be turned into a price. The form keeps its 1.08400, but the
    // field shows "--" because that price does not belong to the typed amount.
    order_.rate = std::nullopt;
    update(false);
    typeAmount("50.00");
    update(false);
    EXPECT_TRUE(prices_.empty());
    EXPECT_EQ(order_.settingValue, "1.08400");
    EXPECT_EQ(row_->priceField()->text(), "--");
}

TEST_F(PXMStopLossRowsTest, AChangeOfSideOrATypedPriceDropsTheFixedAmount) {
    update(false);
    typeAmount("50.00");
    ASSERT_TRUE(row_->aimAmount());
    // The amount was fixed for a buy; on a sell it would put the price on the other side of the
    // market, so the update drops it.
    order_.side = 1;
    update(false);
    EXPECT_FALSE(row_->aimAmount());

    order_.side = 0;
    update(false);
    // The amount is fixed anew so that the typed price has one to drop. Were it kept, the next
    // update would overwrite the user's 1.08300 with a price derived from 20.
    typeAmount("20");
    row_->priceField()->setText("1.08300");
    row_->priceField()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    EXPECT_FALSE(row_->aimAmount());
    EXPECT_EQ(prices_.back(), "1.08300");
}

// A level typed as 0 (or below the symbol's last digit) would be read by the
// broker as none: it is held to the first price above 0.
TEST_F(PXMStopLossRowsTest, ALevelTypedAsZeroIsHeldToTheFirstPriceAboveIt) {
    struct Case {
        int64_t side;
        bool isTakeProfit;
        const char* typed;
    };
    // 0.000001 rounds to 0 at 5 digits, so it needs the same treatment as a plain 0. The pairs
    // chosen are those whose limit is an upper one, where 0 would otherwise count as far enough
    // from the market.
    for (const Case& test : {Case{0, false, "0"}, Case{0, false, "0.000001"}, Case{1, true, "0"}}) {
        SCOPED_TRACE(::testing::Message() << test.side << " " << test.isTakeProfit << " " << test.typed);
        order_.side = test.side;
        update(test.isTakeProfit);
        row_->priceField()->setText(test.typed);
        row_->priceField()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        // back() on an empty list is undefined, so the test has to stop here if nothing was sent.
        ASSERT_FALSE(prices_.empty());
        EXPECT_EQ(prices_.back(), "0.00001");
    }
}

TEST_F(PXMStopLossRowsTest, NoUpdateWritesAFieldBeingEdited) {
    update(false);
    ASSERT_TRUE(row_->priceField()->field()->becomeFirstResponder());
    // Set without an event, so the form never hears of 1.07 and its own price of 1.08000 is what
    // the update brings.
    row_->priceField()->setText("1.07");
    order_.settingValue = "1.08000";
    update(false);
    EXPECT_EQ(row_->priceField()->text(), "1.07");
    // Only the field with focus is left alone. The amount still follows the form's price: (1.08000
    // - 1.08520) × 10000 = -52.00.
    EXPECT_EQ(row_->amountField()->text(), "-$52.00");
}

TEST_F(PXMStopLossRowsTest, ThePlainRowNamesItsLimitAndReportsItsSwitch) {
    auto plain = PXMBaseTVCL::create<PXMMarketStopLossTVCL>(ui::TableViewCellStyle::standard, "plain");
    plain->setFrame({0, 300, 375, 60});
    window->view()->addSubview(plain);
    window->layoutIfNeeded();
    std::vector<bool> switched;
    plain->setOnSwitchChangeBlock([&switched](bool on) { switched.push_back(on); });
    // The plain row takes the same arguments as the expanded one but can do without the order's
    // figures: its name needs only the take profit flag.
    plain->updateAsk("1", "1", std::nullopt, 0, true, false, std::nullopt, std::nullopt, std::nullopt, 5,
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(plain->nameLabel()->text(), BundleEx::localized("Deal_TakeProfit"));
    EXPECT_FALSE(plain->priceField());
    driver->tap(*plain->mySwitch());
    EXPECT_EQ(switched, std::vector<bool>{true});
    // The expanded row has had no update in this test, so its switch is on from creation; the tap
    // on the plain row went to another switch.
    EXPECT_TRUE(row_->mySwitch()->isOn()) << "the expanded row is the switched-on look";
}

}  // namespace

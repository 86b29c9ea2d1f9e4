#include "../../KeyWindowTest.h"

#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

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
    std::optional<std::string> pendingPrice;
    int64_t side = 0;
    bool isPending = false;
    std::optional<std::string> settingValue = "1.08400";
    std::optional<std::string> rate = "1";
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
        row_->updateAsk(order_.ask, order_.bid, order_.pendingPrice, order_.side, isTakeProfit, order_.isPending,
                        order_.settingValue, "0.00050", "0.00001", 5, "0.1", "100000", order_.rate, order_.margin);
    }
    void typeAmount(const std::string& value) {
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
    const Case cases[] = {
        {0, false, "<= 1.08450", "1.08450", "0"},
        {0, true, ">= 1.08550", nullptr, "1.08550"},
        {1, false, ">= 1.08570", nullptr, "1.08570"},
        {1, true, "<= 1.08470", "1.08470", "0"},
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
    EXPECT_EQ(row_->amountField()->text(), "-$12.00");
    EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": -5.53%");
    EXPECT_EQ(row_->rateLabel()->textColor(), PXMThemeManager::sharedManager().decreasePriceColor);
    EXPECT_TRUE(prices_.empty());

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
    for (const Case& test : {Case{false, "50.00", "-50"}, Case{false, "0.00", "0.00"}, Case{true, "50.00", "50.00"}}) {
        SCOPED_TRACE(test.typed);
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
    update(false);
    EXPECT_EQ(prices_.size(), 1u) << "the stored price equals the target";
    order_.ask = "1.08620";
    update(false);
    EXPECT_EQ(prices_.back(), "1.08120");
    EXPECT_EQ(row_->priceField()->text(), "1.08120");
    EXPECT_EQ(row_->rateLabel()->text(), BundleEx::localized("Genius_Profit_Rate") + ": -23.04%");
}

TEST_F(PXMStopLossRowsTest, AnAmountNoPriceCanReachLeavesThePriceAlone) {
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
    order_.side = 1;
    update(false);
    EXPECT_FALSE(row_->aimAmount());

    order_.side = 0;
    update(false);
    typeAmount("20");
    row_->priceField()->setText("1.08300");
    row_->priceField()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    EXPECT_FALSE(row_->aimAmount());
    EXPECT_EQ(prices_.back(), "1.08300");
}

TEST_F(PXMStopLossRowsTest, NoUpdateWritesAFieldBeingEdited) {
    update(false);
    ASSERT_TRUE(row_->priceField()->field()->becomeFirstResponder());
    row_->priceField()->setText("1.07");
    order_.settingValue = "1.08000";
    update(false);
    EXPECT_EQ(row_->priceField()->text(), "1.07");
    EXPECT_EQ(row_->amountField()->text(), "-$52.00");
}

TEST_F(PXMStopLossRowsTest, ThePlainRowNamesItsLimitAndReportsItsSwitch) {
    auto plain = PXMBaseTVCL::create<PXMMarketStopLossTVCL>(ui::TableViewCellStyle::standard, "plain");
    plain->setFrame({0, 300, 375, 60});
    window->view()->addSubview(plain);
    window->layoutIfNeeded();
    std::vector<bool> switched;
    plain->setOnSwitchChangeBlock([&switched](bool on) { switched.push_back(on); });
    plain->updateAsk("1", "1", std::nullopt, 0, true, false, std::nullopt, std::nullopt, std::nullopt, 5,
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(plain->nameLabel()->text(), BundleEx::localized("Deal_TakeProfit"));
    EXPECT_FALSE(plain->priceField());
    driver->tap(*plain->mySwitch());
    EXPECT_EQ(switched, std::vector<bool>{true});
    EXPECT_TRUE(row_->mySwitch()->isOn()) << "the expanded row is the switched-on look";
}

}  // namespace

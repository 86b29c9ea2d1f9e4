/*
 * Checks the row in which a lot size is chosen: how lots are written and added, then the option
 * buttons, the input and the deposit link. The two text rules are static and work on strings, so
 * they run without a window. The fixture sets the change block before it calls updateLots, so the
 * recorded list tells changes made by the user, which are reported, from the form's own update,
 * which is not.
 */
#include "../../KeyWindowTest.h"

#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Text ending in a point, or in a point and one to three zeros, is kept, because the user may be
// on the way from 2.0 to 2.05. Other trailing zeros go, so 1.0000 becomes 1 and 1.50 becomes 1.5.
// Empty text and text that is no number show as 0.
TEST(PXMMarketLotDisplayTest, ShowsLotsWithoutTrailingZerosUnlessStillBeingTyped) {
    struct Case {
        const char* lots;
        const char* shown;
    };
    for (const Case& test : {Case{"1.", "1."}, Case{"2.0", "2.0"}, Case{"10.00", "10.00"}, Case{"3.000", "3.000"},
                             Case{"1.0000", "1"}, Case{"1.50", "1.5"}, Case{"0.010", "0.01"}, Case{"", "0"},
                             Case{"abc", "0"}, Case{"1234567.25", "1234567.25"}, Case{"0.01", "0.01"}}) {
        SCOPED_TRACE(test.lots);
        EXPECT_EQ(PXMMarketLotTVCL::displayedLots(test.lots), test.shown);
    }
}

// 39.95 + 0.1 would be 40.05 and is held at the maximum of 40, while 39 + 1 reaches it exactly. An
// empty field counts as 0. The sums must come out as short decimals, with no rounding digits
// behind them.
TEST(PXMMarketLotDisplayTest, AddsAnOptionToTheShownLotsUpToTheMaximum) {
    struct Case {
        const char* option;
        const char* shown;
        const char* maximum;
        const char* lots;
    };
    for (const Case& test : {Case{"0.1", "39.95", "40", "40"}, Case{"0.1", "0.1", "40", "0.2"},
                             Case{"0.5", "", "40", "0.5"}, Case{"1", "39", "40", "40"}, Case{"0.01", "0.07", "40", "0.08"}}) {
        SCOPED_TRACE(std::string(test.option) + " + " + test.shown);
        EXPECT_EQ(PXMMarketLotTVCL::addedLots(test.option, test.shown, test.maximum), test.lots);
    }
}

class PXMMarketLotTVCLTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        row_ = PXMBaseTVCL::create<PXMMarketLotTVCL>(ui::TableViewCellStyle::standard, "lots");
        row_->setFrame({0, 100, 375, 100});
        window->view()->addSubview(row_);
        row_->setOnLotChangedBlock([this](const std::string& lots) { lots_.push_back(lots); });
        // Four options, one for each button, and a maximum of 40, which the tests below rely on.
        row_->updateLots("0.10", "0.01", 2, "0.01", "40", {"0.01", "0.1", "0.5", "1"}, PXMMarketLotTVCL::kDepositHidden);
        window->layoutIfNeeded();
    }
    const std::string& shown() const { return row_->digigtalView()->textField()->text(); }
    void tapOption(std::size_t index) { driver->tap(*row_->valuesBtnArray()[index]); }

    std::shared_ptr<PXMMarketLotTVCL> row_;
    std::vector<std::string> lots_;
};

TEST_F(PXMMarketLotTVCLTest, TakesTheSymbolsSettingsAndShowsTheLots) {
    // The field shows the shortened text, while the input keeps the default as it was given, 0.10.
    EXPECT_EQ(shown(), "0.1");
    const auto& input = *row_->digigtalView();
    EXPECT_EQ(input.defaultValue(), "0.10");
    EXPECT_EQ(input.step(), "0.01");
    EXPECT_EQ(input.minValue(), "0.01");
    EXPECT_EQ(input.maxValue(), "40");
    std::vector<std::string> titles;
    for (const auto& button : row_->valuesBtnArray()) titles.push_back(button->titleForState(ui::ControlState::normal).value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string>{"0.01", "0.1", "0.5", "1"}));
    // The plus sign in the selected state announces that another tap adds the option.
    EXPECT_EQ(row_->valuesBtnArray()[1]->titleForState(ui::ControlState::selected), "+0.1");
    EXPECT_TRUE(lots_.empty()) << "the form's own update tells nobody";
}

TEST_F(PXMMarketLotTVCLTest, AFirstTapTakesTheOptionARepeatedTapAddsIt) {
    // The field already shows 0.1, so the text stays the same, yet the tap selects the button and
    // is reported.
    tapOption(1);
    EXPECT_EQ(shown(), "0.1");
    EXPECT_TRUE(row_->valuesBtnArray()[1]->isSelected());
    EXPECT_EQ(row_->valuesBtnArray()[1]->layer()->borderColor(), PXMThemeManager::sharedManager().titleColor);
    tapOption(1);
    EXPECT_EQ(shown(), "0.2");
    // The option replaces the 0.2 shown; adding it would give 0.7.
    tapOption(2);
    EXPECT_EQ(shown(), "0.5") << "another option starts over";
    EXPECT_FALSE(row_->valuesBtnArray()[1]->isSelected());
    EXPECT_EQ(lots_, (std::vector<std::string>{"0.1", "0.2", "0.5"}));

    row_->setOptionsArray({"0.01", "0.1", "50"});
    tapOption(1);
    // Changing the text leaves button 1 selected, so the next tap still adds: 39.95 + 0.1 is cut
    // to 40.
    row_->digigtalView()->updateTextFiled("39.95");
    tapOption(1);
    EXPECT_EQ(shown(), "40");
    tapOption(2);
    EXPECT_EQ(shown(), "50") << "a first tap takes the option even above the maximum";
    lots_.clear();
    // Three options were set for four buttons. The last button stays in the array with an empty
    // title, and its tap must not reach the block.
    tapOption(3);
    EXPECT_TRUE(lots_.empty()) << "a button without an option does nothing";
    EXPECT_EQ(row_->valuesBtnArray()[3]->titleForState(ui::ControlState::normal), "");
}

TEST_F(PXMMarketLotTVCLTest, TheDepositLinkShowsWhileTheMarginIsShort) {
    EXPECT_TRUE(row_->depositButton()->isHidden());
    const auto fittingHeight = [this] { return row_->sizeThatFits({375, 0}).height; };
    const double hiddenHeight = fittingHeight();
    // The options are now empty, whereas the first height was measured with four. The difference
    // still has to equal the room for the link, so the option buttons keep their space without
    // options.
    row_->updateLots("0.10", "0.01", 2, "0.01", "40", {}, PXMMarketLotTVCL::kDepositShown);
    EXPECT_FALSE(row_->depositButton()->isHidden());
    EXPECT_NEAR(fittingHeight() - hiddenHeight,
                PXMMarketLotTVCL::kOptionsBottomWithDeposit - PXMMarketLotTVCL::kOptionsBottom, 1e-6)
        << "the row grows by the room the link takes";
    // This value leaves the link as the last call set it, here visible.
    row_->updateLots("0.10", "0.01", 2, "0.01", "40", {}, PXMMarketLotTVCL::kDepositUnchanged);
    EXPECT_FALSE(row_->depositButton()->isHidden());
    row_->updateLots("0.10", "0.01", 2, "0.01", "40", {}, PXMMarketLotTVCL::kDepositHidden);
    EXPECT_TRUE(row_->depositButton()->isHidden());
}

TEST_F(PXMMarketLotTVCLTest, SteppingTheInputReachesTheForm) {
    // One step of 0.01 up from 0.1, reported once.
    driver->tap(*row_->digigtalView()->addButton());
    EXPECT_EQ(lots_, std::vector<std::string>{"0.11"});
}

}  // namespace

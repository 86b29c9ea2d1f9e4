/*
 * Checks the withdrawal amount row: the available figure, the line under the input tile, the
 * withdraw-all button and the fee boxes. The fixture puts a capital into the account service,
 * which works out the totals and tells the row through the run loop. Typing and checking are
 * separate steps, so the line can lag behind the available figure until the next check. The
 * available amount in these tests is the free margin less the credit and less the cash bonus.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The amount row in a window, with the trading account's capital set in the
// service and worked out there as the live quotes would.
class PXMCashOutAmountTVCLTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // 1000 + 50 - 150 = 900. The service has its totals before the row is made.
        setCapital("1000", "50", "150");  // free margin 900
        cell = PXMBaseTVCL::create<PXMCashOutAmountTVCL>(ui::TableViewCellStyle::standard, "amount");
        // Keeps what the row reports as text; a report without a record or without money is kept
        // as "none".
        cell->setCustomAmountBlock([this](const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
            reports.push_back(record && record->money ? *record->money : "none");
        });
        cell->setFrame({0, 0, 375, 320});
        window->view()->addSubview(cell);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        cell.reset();
        // The manager is shared, so its capital is cleared lest the next test start with it.
        PXMMetaTraderACTManager::shardManager().reset();
        KeyWindowTest::TearDown();
    }

    static void setCapital(const std::string& balance, const std::string& credit, const std::string& margin) {
        PXMMetaTraderCapitalDTO capital;
        capital.balance = balance;
        capital.creadit = credit;
        capital.margin = margin;
        PXMMetaTraderACTManagerTestAccess::setCapital(capital);
        PXMMetaTraderACTManagerTestAccess::calculateTotals();
        // Updates wait in the main run loop; draining it lets the row follow before the test reads
        // it.
        core::RunLoop::main().drain();
    }
    bool typed(const std::string& text) {
        // Setting the text does not stand in for the check, which is what updates the line and
        // gives the result.
        cell->input()->inputView()->setText(text);
        return cell->checkIsValidInputValue();
    }
    bool lineIsRed() const {
        return cell->errorTipLabel()->textColor() == PXMThemeManager::sharedManager().redColor;
    }

    std::shared_ptr<PXMCashOutAmountTVCL> cell;
    std::vector<std::string> reports;
};

TEST_F(PXMCashOutAmountTVCLTest, TheAvailableAmountFollowsTheCapitalLive) {
    // 900 free margin - 50 credit - 100 bonus = 750.
    cell->handleDepositDesc(std::nullopt, "100");
    EXPECT_EQ(cell->avaiableAmount(), "750");
    EXPECT_EQ(cell->avaiableAmountLabel()->text(), "$750.00");
    EXPECT_EQ(cell->cashBonusLabel()->text(), BundleEx::localized("Bonus_Cash_Bonus") + ": $100.00 " +
                                                  BundleEx::localized("WithDraw_RiskAmount_Unavailable") + ">>");

    // Typed while the capital moves: the figure follows at once, the line waits for the next check.
    cell->updateMin("10", "5000");
    // 800 is within the limits of 10 and 5000 but above the 750 available, so the error is the one
    // for the available amount.
    EXPECT_FALSE(typed("800"));
    EXPECT_EQ(cell->tipString(), BundleEx::localized("WithDraw_Amout_MaxLimtErrorMsg"));
    setCapital("2000", "50", "150");  // free margin 1900
    EXPECT_EQ(cell->avaiableAmount(), "1750");
    EXPECT_EQ(cell->avaiableAmountLabel()->text(), "$1,750.00");
    EXPECT_EQ(cell->tipString(), BundleEx::localized("WithDraw_Amout_MaxLimtErrorMsg"));
    EXPECT_TRUE(cell->checkIsValidInputValue());

    // Without a bonus figure the label is emptied; it does not show a bonus of $0.00.
    cell->handleDepositDesc(std::nullopt, std::nullopt);
    EXPECT_EQ(cell->cashBonusLabel()->text(), "");
}

// Limits 10 and 5,000: the amount is checked in decimals against them and
// against what the account can withdraw now.
TEST_F(PXMCashOutAmountTVCLTest, TheAmountIsCheckedAgainstTheLimitsAndTheAvailableAmount) {
    struct Case {
        std::string balance;  // free margin follows: balance + 50 - 150, so balance - 100 is available
        std::string amount;
        bool valid;
        const char* errorKey;  // nullptr: no error
    };
    // A balance of 3150 gives a free margin of 3050 and, less the credit of 50, 3000 available;
    // 8150 gives 8000. Each amount that is too high breaks just one bound: 3000.01 the available
    // amount, 5000.01 the upper limit. An empty amount is not valid, yet shows no error.
    const Case cases[] = {
        {"3150", "9.99", false, "WithDraw_LimitTip"},
        {"3150", "10", true, nullptr},
        {"3150", "3000", true, nullptr},
        {"3150", "3000.01", false, "WithDraw_Amout_MaxLimtErrorMsg"},
        {"8150", "5000", true, nullptr},
        {"8150", "5000.01", false, "WithDraw_LimitTip"},
        {"3150", "", false, nullptr},
    };
    cell->updateMin("10", "5000");
    cell->handleDepositDesc(std::nullopt, "0");
    for (const Case& test : cases) {
        setCapital(test.balance, "50", "150");
        EXPECT_EQ(typed(test.amount), test.valid) << test.amount;
        EXPECT_EQ(cell->tipString(), test.errorKey ? BundleEx::localized(test.errorKey) : "") << test.amount;
        EXPECT_EQ(lineIsRed(), test.errorKey != nullptr) << test.amount;
    }
    // An upper limit of 0 limits nothing here.
    cell->updateMin("10", "0");
    // The balance is still 3150, so 3000 is exactly what is available and the check passes on that
    // bound alone.
    EXPECT_TRUE(typed("3000"));
}

// A notice never replaces an error on show; a valid amount brings back the
// last text that was not an error.
TEST_F(PXMCashOutAmountTVCLTest, TheLineUnderTheTileKeepsAnErrorOverANotice) {
    int reloads = 0;
    cell->setReloadBlock([&reloads] { ++reloads; });
    cell->updateMin("10", "5000");
    cell->handleDepositDesc("Paid out in 1 to 3 days", "100");
    EXPECT_EQ(cell->tipString(), "Paid out in 1 to 3 days");
    EXPECT_EQ(cell->tipType(), PXMCashOutAmountTVCL::kTipNotice);

    EXPECT_FALSE(typed("5"));
    EXPECT_EQ(cell->tipType(), PXMCashOutAmountTVCL::kTipError);
    cell->handleDepositDesc("A later notice", "100");
    EXPECT_EQ(cell->tipString(), BundleEx::localized("WithDraw_LimitTip")) << "the error stays";

    EXPECT_TRUE(typed("20"));
    EXPECT_EQ(cell->tipString(), "Paid out in 1 to 3 days") << "the dropped notice does not come back";
    EXPECT_FALSE(lineIsRed());
    // The three are the first notice, the error for 5 and the return of the notice at 20.
    EXPECT_EQ(reloads, 3) << "every change of the line re-lays the row; a dropped notice changes nothing";

    // The tile's own report of an out-of-range edit names the bound it crossed.
    cell->input()->inputView()->setText("900");
    cell->handleError(true);
    EXPECT_EQ(cell->tipString(), BundleEx::localized("WithDraw_Amout_MaxLimtErrorMsg"));
    // Clearing the error brings back the notice even though 900 is still in the field.
    cell->handleError(false);
    EXPECT_EQ(cell->tipString(), "Paid out in 1 to 3 days");
}

TEST_F(PXMCashOutAmountTVCLTest, WithdrawAllFillsTheAvailableAmountCutToCents) {
    setCapital("1000.005", "50", "150");  // free margin 900.005
    cell->handleDepositDesc(std::nullopt, "0");
    EXPECT_EQ(cell->avaiableAmount(), "850.005");
    // Rounding 850.005 up would give 850.01, more than is available, so the rest below a cent is
    // cut off.
    cell->allButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(cell->input()->text(), "850.00");
    // The one entry shows that the button reports the amount once and that nothing was reported
    // before it.
    EXPECT_EQ(reports, std::vector<std::string>{"850.00"});
}

TEST_F(PXMCashOutAmountTVCLTest, TheBoxesShowTheFeeAndTheAmountReceived) {
    // In both boxes the figure is in titleLabel; the fee's caption is in valueLabel.
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), BundleEx::localized("Remit_Fee")) << "no rule known yet";
    cell->setFeeCaption("Fee 1.5% + $2.00");
    cell->updateFee("3.5", "96.5");
    EXPECT_EQ(cell->feeView()->titleLabel()->text(), "$3.50");
    EXPECT_EQ(cell->realAmountView()->titleLabel()->text(), "$96.50");
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "Fee 1.5% + $2.00");
    // The dashes stand for an unknown amount and are shown as they are, without a dollar sign or
    // decimals.
    cell->updateFee("--", "--");
    EXPECT_EQ(cell->feeView()->titleLabel()->text(), "--");
    EXPECT_EQ(cell->realAmountView()->titleLabel()->text(), "--");
}

}  // namespace

/*
 * Checks the order card of a remittance: its countdown, its money rows and its copy buttons.
 * Records are made from JSON as a server reply would be, handed to the cell with setInfoModel, and
 * read back from its labels and buttons. Time moves only when a test calls advance(), so a
 * countdown can be followed second by second. The remaining time counts from a record's arrival
 * and not from the moment it is shown, which is why the same record can fill the cell again
 * without a jump.
 */
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitOrderInfoCL.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Info/BundleEx.h"
#include "core/Pasteboard.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Remaining times are in milliseconds as well, so 5000 in a record means five of these.
constexpr int64_t kSecondMs = 1000;

class PXMRemitOrderInfoCLTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
        cell = PXMBaseTVCL::create<PXMRemitOrderInfoCL>(ui::TableViewCellStyle::standard, "order");
        cell->setFrame({0, 100, 375, 260});
        screen->view()->addSubview(cell);
        cell->setOnTimerEndBlock([this] { ++ends; });
        // The pasteboard is shared, and the last test compares everything written to it, so it has
        // to start empty.
        core::Pasteboard::general().reset();
    }
    // A record as it arrives from the server now.
    static PXMBaseRemitDTO arrived(const std::string& status, double remainingTime) {
        // The time is a number while the money fields are strings, as the model expects them. The
        // fee and the recharge add up to the 103.50 that the rows show.
        nlohmann::ordered_json json{{"remittanceStatus", status}, {"remainingTime", remainingTime},
                                    {"orderRecharge", "100"},     {"handingFee", "3.5"},
                                    {"handingFeeRate", "1.5"},    {"orderMoney", "812.3"},
                                    {"currencyType", "HKD"},      {"remittanceNo", "RT100901"}};
        return *PXMBaseDTO::modelWithJSON<PXMBaseRemitDTO>(json);
    }
    // The countdown is the button's title in its normal state; a missing title reads as empty, so
    // cases without a countdown can compare with "".
    std::string shown() const { return cell->symbolTimeButton()->titleForState(ui::ControlState::normal).value_or(""); }

    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<PXMRemitOrderInfoCL> cell;
    int ends = 0;
};

TEST_F(PXMRemitOrderInfoCLTest, FiveSecondsCountDownToZeroAndThenEndOnce) {
    // The fill itself already takes off one second, so 5000 ms start at "00:04". Four ticks lead
    // to "00:00", and the end comes only with the fifth.
    cell->setInfoModel(arrived("ORDER", 5000));
    std::vector<std::string> texts{shown()};
    for (int tick = 0; tick < 4; ++tick) {
        advance(kSecondMs);
        texts.push_back(shown());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ends, 0);
    advance(kSecondMs);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cell->isCounting());
    advance(5 * kSecondMs);
    EXPECT_EQ(ends, 1);
}

TEST_F(PXMRemitOrderInfoCLTest, TheCountdownRunsOnlyForAnOrderWaitingForPayment) {
    struct Case {
        const char* status;
        double remainingTime;
        bool counting;
        int ends;
        const char* text;
    };
    // Whole seconds count, less the one taken off by the fill: 3725000 ms are 1:02:05 and show as
    // 1:02:04, and 3600999 ms are 3600 seconds and show as 59:59, without an hour.
    const Case cases[] = {
        {"ORDER", 3725000, true, 0, "1:02:04"},  // hours show from an hour on
        {"ORDER", 3600999, true, 0, "59:59"},
        {"ORDER", 600000, true, 0, "09:59"},
        {"ORDER", 900, false, 1, ""},           // less than a second ends during the fill
        {"WAIT", 5000, false, 0, ""},
        {"ORDER", 0, false, 0, ""},
        {"ORDER", -5000, false, 0, ""},
        {"SUCCESS", 5000, false, 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.status << " " << each.remainingTime);
        // Reset before the fill, because with 900 ms left the end block runs inside setInfoModel.
        ends = 0;
        // The cell is reused, and a case that does not count expects an empty title, so the text
        // of the case before must not remain.
        cell->symbolTimeButton()->setTitle("", ui::ControlState::normal);
        cell->setInfoModel(arrived(each.status, each.remainingTime));
        EXPECT_EQ(cell->isCounting(), each.counting);
        EXPECT_EQ(ends, each.ends);
        EXPECT_EQ(shown(), each.text);
        // Not the same as counting: with 900 ms left the countdown is over at once, yet the button
        // and the tip stay visible.
        const bool waitsForPayment = std::string(each.status) == "ORDER" && each.remainingTime > 0;
        EXPECT_EQ(cell->symbolTimeButton()->isHidden(), !waitsForPayment);
        EXPECT_EQ(cell->symbolTipLabel()->isHidden(), !waitsForPayment);
    }
}

TEST_F(PXMRemitOrderInfoCLTest, ARefillLaterNeitherGivesBackNorLosesTime) {
    const PXMBaseRemitDTO record = arrived("ORDER", 600000);
    cell->setInfoModel(record);
    EXPECT_EQ(shown(), "09:59");
    advance(10 * kSecondMs);
    EXPECT_EQ(shown(), "09:49");
    // The record still carries its first arrival time, so 600 seconds less the 10 gone and the 1
    // of the fill give 589, or 09:49. Counting from the fill would jump back to 09:59.
    cell->setInfoModel(record);
    EXPECT_EQ(shown(), "09:49");
    // A record that arrived half a minute earlier has half a minute less.
    PXMBaseRemitDTO earlier = record;
    // Half a minute more has passed for this copy: 589 less 30 is 559 seconds, or 09:19.
    earlier.u_arrivedMs -= 30 * kSecondMs;
    cell->setInfoModel(earlier);
    EXPECT_EQ(shown(), "09:19");
}

TEST_F(PXMRemitOrderInfoCLTest, TheRowsShowTheSumWithTheFeeUnderItsTitleAndTheCopyButtonsCopyAmountAndNumber) {
    cell->setInfoModel(arrived("WAIT", 0));
    EXPECT_EQ(cell->symbolLabel()->text(), "HKD 812.3");
    EXPECT_EQ(cell->feeView()->titleLabel()->text(), BundleEx::localized("Remit_Fee") + "(1.5%)");
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "3.5USD");
    EXPECT_EQ(cell->amountView()->titleLabel()->text(), PXMTopUpHelper::depositAmountWithFeeTitle());
    // The sum of 100 and 3.5 is computed and gets two decimals, while the fee and the HKD amount
    // appear as the record wrote them.
    EXPECT_EQ(cell->amountView()->valueLabel()->text(), "103.50USD");
    EXPECT_EQ(cell->rateView()->valueLabel()->text(), "103.50USD=812.3HKD");
    EXPECT_EQ(cell->orderNumberView()->valueLabel()->text(), "RT100901");

    cell->symbolCopyButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    cell->orderNumCopyButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The amount is copied bare, without the "HKD" its label shows, and the entries follow the
    // order of the taps.
    EXPECT_EQ(core::Pasteboard::general().written(), (std::vector<std::string>{"812.3", "RT100901"}));
}

}  // namespace

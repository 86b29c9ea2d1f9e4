#include "Business/Other/Quel/VW/History/PXMCashOutUndoTVCL.h"
#include "Business/Other/Quel/VW/History/PXMRechargeHistoryTVCL.h"

#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Info/BundleEx.h"
#include "core/Device.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

const ui::Color kHistoryRowPaidGreen = ui::Color::fromRgbValue(0x00B15F);

template <class Cell>
std::shared_ptr<Cell> historyRowCell() {
    auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "row");
    cell->setFrame({0, 0, 375, Cell::tableViewRowHeight()});
    return cell;
}

// Every deposit shows the server's status text; paid is green, closed
// without payment red, every other state (in review, refunded, being paid)
// the quiet subtitle colour, and a status the app does not know reads "in
// progress" in that colour.
TEST(PXMRechargeHistoryTVCLTest, ADepositShowsItsStatusInTheColourOfItsState) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        std::optional<std::string> status;
        ui::Color color;
        bool unknown = false;
    };
    const Case cases[] = {
        {std::nullopt, theme.subtitleColor}, {"", theme.subtitleColor},
        {"ORDER", theme.subtitleColor},      {"WAIT", theme.subtitleColor},
        {"VERIFY_PASS", theme.subtitleColor}, {"SUCCESS", kHistoryRowPaidGreen},
        {"TIMEOUT", PXMAuditStepModel::failedColor()}, {"FAIL", PXMAuditStepModel::failedColor()},
        {"CANCEL", PXMAuditStepModel::failedColor()}, {"REFUNDED", theme.subtitleColor},
        {"PROCESSING", theme.subtitleColor}, {"success", theme.subtitleColor, true},
        {"ON_HOLD", theme.subtitleColor, true},
    };
    const auto cell = historyRowCell<PXMRechargeHistoryTVCL>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status.value_or("(none)"));
        PXMRechargeHistoryDTO order;
        order.channelName = "Bank card";
        order.orderMoney = "1234.5";
        order.orderNo = "D-1";
        order.orderStatus = test.status;
        order.orderStatusName = "Status " + test.status.value_or("none");
        cell->setRechargeHistoryModel(order);
        EXPECT_EQ(cell->statusLabel()->text(),
                  test.unknown ? BundleEx::localized("Funding_Status_InProgress") : *order.orderStatusName);
        EXPECT_EQ(cell->statusLabel()->textColor(), test.color);
        EXPECT_EQ(cell->nameLabel()->text(), "Bank card");
        EXPECT_EQ(cell->amountLable()->text(), "$1,234.50");
        EXPECT_EQ(cell->orderNumberLabel()->text(), "D-1");
    }
}

// Both rows write their record's time to the second in the device's time zone.
TEST(PXMRechargeHistoryTVCLTest, TheTimeIsWrittenInTheDevicesTimeZone) {
    struct Case {
        const char* zone;
        const char* text;
    };
    // 2026-12-19 23:30:05 UTC.
    constexpr double kMoment = 1'797'723'005'000;
    const Case cases[] = {{"+00:00", "2026-12-19 23:30:05"}, {"Asia/Tokyo", "2026-12-20 08:30:05"},
                          {"-03:30", "2026-12-19 20:00:05"}};
    const auto cell = historyRowCell<PXMRechargeHistoryTVCL>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.zone);
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride(test.zone));
        PXMRechargeHistoryDTO order;
        order.orderTime = kMoment;
        cell->setRechargeHistoryModel(order);
        EXPECT_EQ(cell->timeLabel()->text(), test.text);
        PXMCashOutRecordDTO withdrawal;
        withdrawal.createTime = kMoment;
        cell->setDrawModel(withdrawal);
        EXPECT_EQ(cell->timeLabel()->text(), test.text);
    }
    core::Device::current().setTimeZoneOverride(std::nullopt);
}

// A withdrawal is red once it timed out, failed, was revoked or refunded,
// green otherwise, and a status the app does not know reads "in progress" in
// the quiet subtitle colour, as its progress screen shows it; the row names
// the bank with the card's last digits.
TEST(PXMRechargeHistoryTVCLTest, AWithdrawalShowsItsStatusInTheThemesGreenOrRed) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* status;
        ui::Color colour;
        std::string text;
    };
    const std::string shown = "Shown";
    const std::string inProgress = BundleEx::localized("Funding_Status_InProgress");
    const Case cases[] = {{"", theme.greenColor, shown},          {"ORDER", theme.greenColor, shown},
                          {"WAIT", theme.greenColor, shown},      {"VERIFY_PASS", theme.greenColor, shown},
                          {"SUCCESS", theme.greenColor, shown},   {"TIMEOUT", theme.redColor, shown},
                          {"FAIL", theme.redColor, shown},        {"CANCEL", theme.redColor, shown},
                          {"REFUNDED", theme.redColor, shown},    {"PROCESSING", theme.greenColor, shown},
                          {"ON_HOLD", theme.subtitleColor, inProgress}};
    const auto cell = historyRowCell<PXMRechargeHistoryTVCL>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status);
        PXMCashOutRecordDTO withdrawal;
        withdrawal.bankName = "Harbour";
        withdrawal.cardNo = "062000123456789";
        withdrawal.withdrawMoney = "";
        withdrawal.withdrawNo = "W-9";
        withdrawal.status = test.status;
        withdrawal.orderStatusName = "Shown";
        cell->setDrawModel(withdrawal);
        EXPECT_EQ(cell->statusLabel()->text(), test.text);
        EXPECT_EQ(cell->statusLabel()->textColor(), test.colour);
        EXPECT_EQ(cell->nameLabel()->text(), "Harbour(6789)");
        EXPECT_EQ(cell->amountLable()->text(), "--") << "no amount";
    }
    // The next record a reused row shows keeps nothing of this one.
    PXMRechargeHistoryDTO order;
    order.orderStatus = "SUCCESS";
    cell->setRechargeHistoryModel(order);
    EXPECT_EQ(cell->nameLabel()->text(), "");
    EXPECT_EQ(cell->orderNumberLabel()->text(), "");
    EXPECT_EQ(cell->statusLabel()->textColor(), kHistoryRowPaidGreen);
}

// The revoke row moves the status to the bottom left and puts its button on
// that line; the button runs the row's block.
TEST(PXMRechargeHistoryTVCLTest, TheRevokeRowSharesTheLastLineWithItsButton) {
    const auto cell = historyRowCell<PXMCashOutUndoTVCL>();
    PXMCashOutRecordDTO withdrawal;
    withdrawal.status = "WAIT";
    withdrawal.orderStatusName = "Under review";
    withdrawal.cancelAble = true;
    cell->setDrawModel(withdrawal);
    int taps = 0;
    cell->setUndoBlock([&taps] { ++taps; });
    cell->layoutIfNeeded();
    const double padding = PXMThemeManager::sharedManager().xPadding;
    const ui::Rect status = cell->statusLabel()->frame();
    const ui::Rect button = cell->undoButton()->frame();
    EXPECT_DOUBLE_EQ(status.x(), padding);
    EXPECT_DOUBLE_EQ(status.maxY(), 130 - 15);
    EXPECT_DOUBLE_EQ(button.size.width, 68);
    EXPECT_DOUBLE_EQ(button.size.height, 25);
    EXPECT_DOUBLE_EQ(button.maxX(), 375 - padding);
    EXPECT_DOUBLE_EQ(button.midY(), status.midY());
    EXPECT_EQ(cell->undoButton()->currentTitle(), BundleEx::localized("Withdrawal_History_Undo"));
    cell->undoButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(taps, 1);
}

}  // namespace

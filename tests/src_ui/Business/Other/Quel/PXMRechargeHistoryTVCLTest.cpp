#include "Business/Other/Quel/VW/History/PXMCashOutUndoTVCL.h"
#include "Business/Other/Quel/VW/History/PXMRechargeHistoryTVCL.h"

#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Info/BundleEx.h"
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

// Every deposit in a known status shows the server's status text; paid is
// green, closed without payment red, every other state (in review, refunded,
// being paid) the quiet subtitle colour. A status the app does not know
// shows the neutral in-progress text its progress screen shows.
TEST(PXMRechargeHistoryTVCLTest, ADepositShowsItsStatusInTheColourOfItsState) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        std::optional<std::string> status;
        ui::Color color;
        bool known = true;
    };
    const ui::Color failed = PXMAuditStepModel::failedColor();
    const Case cases[] = {
        {std::nullopt, theme.subtitleColor},   {"", theme.subtitleColor},
        {"ORDER", theme.subtitleColor},        {"WAIT", theme.subtitleColor},
        {"VERIFY_PASS", theme.subtitleColor},  {"SUCCESS", kHistoryRowPaidGreen},
        {"TIMEOUT", failed},                   {"FAIL", failed},
        {"CANCEL", failed},                    {"REFUNDED", theme.subtitleColor},
        {"PROCESSING", theme.subtitleColor},   {"success", theme.subtitleColor, false},
        {"ON_HOLD", theme.subtitleColor, false},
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
                  test.known ? *order.orderStatusName : BundleEx::localized("Audit_Step_Dealing"));
        EXPECT_EQ(cell->statusLabel()->textColor(), test.color);
        EXPECT_EQ(cell->nameLabel()->text(), "Bank card");
        EXPECT_EQ(cell->amountLable()->text(), "$1,234.50");
        EXPECT_EQ(cell->orderNumberLabel()->text(), "D-1");
    }
}

// A withdrawal is red once it timed out, failed, was revoked or refunded,
// green in the other known states; in a status the app does not know it
// shows the neutral in-progress text in the quiet colour. Its row names the
// bank with the card's last digits.
TEST(PXMRechargeHistoryTVCLTest, AWithdrawalShowsItsStatusInTheThemesGreenOrRed) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* status;
        ui::Color color;
        bool known;
    };
    const Case cases[] = {{"", theme.greenColor, true},         {"ORDER", theme.greenColor, true},
                          {"WAIT", theme.greenColor, true},     {"VERIFY_PASS", theme.greenColor, true},
                          {"SUCCESS", theme.greenColor, true},  {"TIMEOUT", theme.redColor, true},
                          {"FAIL", theme.redColor, true},       {"CANCEL", theme.redColor, true},
                          {"REFUNDED", theme.redColor, true},   {"PROCESSING", theme.greenColor, true},
                          {"ON_HOLD", theme.subtitleColor, false}};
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
        EXPECT_EQ(cell->statusLabel()->text(), test.known ? "Shown" : BundleEx::localized("WithDraw_Step_Dealing"));
        EXPECT_EQ(cell->statusLabel()->textColor(), test.color);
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

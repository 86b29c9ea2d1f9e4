/*
 * Checks the text, colours, frames and fold state that the cash history header and its two cell
 * kinds show for given records. Records are built in the test, pushed in through setModel or
 * setAmount, and read back from the labels after a layout pass where frames matter. A single view
 * is reused across good and bad input, so a value left over from the previous record fails the
 * test. Language, time zone and orientation are process-wide settings, so they are pinned for a
 * test and put back afterwards.
 */
#include "../../Base/PopupScreenFixture.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryCL.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryHD.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryItemView.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryRewardFlowCell.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/window/Application.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Fixes the time of a payment and leaves the amount and the receive way to the caller, since the
// cell formats those two from optional text that can be absent, empty or unreadable.
PXMEnticeCashHistoryRewardFlowDTO payment(std::optional<std::string> money, std::optional<std::string> receiveWay) {
    PXMEnticeCashHistoryRewardFlowDTO flow;
    flow.createTime = 1'677'628'800'000;  // 2023-03-01 00:00 UTC
    flow.money = std::move(money);
    flow.receiveWay = std::move(receiveWay);
    return flow;
}

class CashHistoryViewsTest : public PopupScreenFixture {
protected:
    // The base fixture is set up first and torn down last, so the English texts are in force for
    // the whole life of the test's views.
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    template <class Cell>
    static std::shared_ptr<Cell> cellOf(double height) {
        // Cells come from the create factory, and the frame is set by hand because no table is
        // there to size them.
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "cell");
        cell->setFrame({0, 0, 375, height});
        return cell;
    }
};

TEST_F(CashHistoryViewsTest, TheHeaderShowsZeroUntilSetThenTheMoneyTextOrDashes) {
    auto header = PXMCashHistoryHD::init();
    EXPECT_EQ(header->amountLabel()->text(), "$0");
    EXPECT_EQ(header->titleLabel()->text(), "Total rewards");
    EXPECT_DOUBLE_EQ(header->frame().width(), 375);
    const struct {
        std::optional<std::string> amount;
        // Readable text gets a thousands separator and two decimals, while empty, absent and
        // non-numeric text all become dashes. The "$0" checked earlier belongs to a header that
        // was never given an amount.
        const char* shown;
    } cases[] = {{"1234.5", "$1,234.50"}, {"45.00", "$45.00"}, {"", "--"}, {std::nullopt, "--"}, {"abc", "--"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.value_or("(none)"));
        header->setAmount(c.amount);
        EXPECT_EQ(header->amountLabel()->text(), c.shown);
        // The getter returns the text exactly as it was set, even "abc", so formatting touches the
        // label and not the stored value.
        EXPECT_EQ(header->amount(), c.amount);
    }
    // Card 12 in from every side; the caption and total 18 inside it.
    header->layoutIfNeeded();
    const ui::Rect card = header->container()->frame();
    EXPECT_EQ(card, (ui::Rect{12, 12, 375 - 24, header->frame().height() - 24}));
    // Label frames are relative to the card, so 18 is counted from the card's top edge and not
    // from the header's.
    EXPECT_DOUBLE_EQ(header->titleLabel()->frame().minY(), 18);
    EXPECT_DOUBLE_EQ(header->amountLabel()->frame().maxY(), card.height() - 18);
}

TEST_F(CashHistoryViewsTest, TheHeaderOfALandscapeScreenIsAsWideAsTheShorterSide) {
    // The orientation must change before init, which is where the header takes its width. It is
    // shared by the whole application, so it goes back to portrait for later tests.
    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeLeft);
    EXPECT_DOUBLE_EQ(PXMCashHistoryHD::init()->frame().width(), 375);
    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::portrait);
}

TEST_F(CashHistoryViewsTest, APaymentShowsItsAmountWithoutTrailingZerosHowAndWhen) {
    const ScopedTimeZone utc("UTC");
    const struct {
        PXMEnticeCashHistoryRewardFlowDTO flow;
        const char* amount;
        const char* way;
    } cases[] = {
        {payment("10.00", "AUTO"), "$10", "Automatic"},
        {payment("12.50", "MANUAL"), "$12.5", "Manual"},
        {payment("0.1234567", "auto"), "$0.123457", "Manual"},
        {payment("", std::nullopt), "$0", "Manual"},
        {payment(std::nullopt, ""), "$0", "Manual"},
        {payment("abc", "AUTO"), "$0", "Automatic"},
    };
    auto cell = cellOf<PXMCashHistoryRewardFlowCell>(38);
    // The same cell first serves as the column title row, in the subtitle colour. setModel must
    // therefore restore the title colour as well as the texts, which the loop checks.
    cell->titleStyle();
    EXPECT_EQ(cell->leftLabel()->text(), "Amount");
    EXPECT_EQ(cell->leftLabel()->textColor(), PXMThemeManager::sharedManager().subtitleColor);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flow.money.value_or("(none)"));
        cell->setModel(c.flow);
        EXPECT_EQ(cell->leftLabel()->text(), c.amount);
        EXPECT_EQ(cell->centerLabel()->text(), c.way);
        EXPECT_EQ(cell->rightLabel()->text(), "03-01 00:00");
        EXPECT_EQ(cell->leftLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
    }
}

TEST_F(CashHistoryViewsTest, AMonthCardShowsItsFiguresAndFoldStateWhateverItShowedBefore) {
    // At five hours behind UTC, the statistics date 2023-03-01 00:00 UTC is still 2023-02-28 19:00
    // on the device, so a title built from device time would name the wrong month.
    const ScopedTimeZone west("-05:00");
    auto cell = cellOf<PXMCashHistoryCL>(200);
    auto unfolded = std::make_shared<PXMEnticeCashHistoryDTO>();
    unfolded->statisticsDate = "1677628800000";
    unfolded->tradeUserCount = "3";
    unfolded->volume = "12.5";
    unfolded->cash = "1250";
    unfolded->u_unfold = true;
    unfolded->u_flows = std::vector<PXMEnticeCashHistoryRewardFlowDTO>{payment("1", "AUTO"), payment("2", "AUTO")};
    cell->setModel(unfolded);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->titleLabel()->text(), "2023-03") << "the broker's month, not the device's February";
    EXPECT_EQ(cell->leftItem()->valueLabel()->text(), "3");
    EXPECT_EQ(cell->centerItem()->valueLabel()->text(), "12.5");
    EXPECT_EQ(cell->rightItem()->valueLabel()->text(), "$1,250.00");
    EXPECT_EQ(cell->recordArrowImageView()->image()->name(), "icon_invite_arrow_up");
    // The title row counts as a row, so two payments give three rows of 38, or 114 in height.
    EXPECT_DOUBLE_EQ(cell->table()->frame().height(), 3 * 38) << "the column titles and two payments";
    EXPECT_EQ(cell->table()->numberOfRowsInSection(0), 3);

    // Nothing but an unreadable date is set, so every figure checked below has to be replaced by
    // dashes and the table has to collapse from 114 to 0.
    auto broken = std::make_shared<PXMEnticeCashHistoryDTO>();
    broken->statisticsDate = "not a time";
    cell->setModel(broken);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->titleLabel()->text(), "--");
    EXPECT_EQ(cell->leftItem()->valueLabel()->text(), "--");
    EXPECT_EQ(cell->rightItem()->valueLabel()->text(), "--");
    EXPECT_EQ(cell->recordArrowImageView()->image()->name(), "icon_invite_arrow_down");
    EXPECT_DOUBLE_EQ(cell->table()->frame().height(), 0);
    // The fold state lives in the record's u_unfold, so the check reads the record and not the
    // cell.
    cell->p_fold();
    EXPECT_FALSE(broken->u_unfold) << "a month without a readable date has nothing to unfold";
}

}  // namespace

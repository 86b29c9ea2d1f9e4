/*
 * Checks the heights, texts and taps of two withdrawal panels and two bank card rows against a
 * screen 375 points wide. The panels come from factories that take no width, so the tests measure
 * the text themselves, add the fixed parts and compare the sum with the frame. The rows go through
 * cardRow, which sizes a row from its own constraints and lays it out in the window before a frame
 * is read. A changed margin, font size or least height in these views has to be matched by the
 * numbers here.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankCardDTO.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAlertVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutTipVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaAddBankCardTVCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaBankCardTVCL.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

// The panels are not told a width, so the expectations hold only while the test screen is this
// wide.
constexpr double kPanelsScreenSide = 375;
// Long enough to wrap over several lines at the text widths used below, so that a height fixed for
// one line would fail.
const std::string kPanelsLongText =
    "Withdrawals reach your bank within one to three working days. The name on the receiving account must "
    "match the name of your trading account, or the payment is returned. One withdrawal is handled at a time.";

// The height is left unbounded, so the width alone decides the line breaks and the text is
// measured whole.
double panelsTextHeight(const std::string& text, const ui::Font& font, double width) {
    return boundingRectWithfont(text, font, {width, std::numeric_limits<double>::max()}, 3).height;
}

class PXMCashOutWithdrawalPanelsTest : public KeyWindowTest {
protected:
    // A new row has no size of its own outside a table. The width is held as required while the
    // height of 0 is a weak wish, so the constraints inside the row push it to the height they
    // need. The row then has to be in the window and laid out, or the frames of its labels would
    // not be set and taps could not find them.
    template <class Cell>
    std::shared_ptr<Cell> cardRow() {
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "card");
        const double height = ui::constrainedContentSize(*cell->contentView(), {kPanelsScreenSide, 0}, ui::LayoutPriority::required,
                                                             ui::LayoutPriority::fittingSizeLevel)
                                  ->height;
        cell->setFrame({0, 0, kPanelsScreenSide, height});
        window->view()->addSubview(cell);
        window->layoutIfNeeded();
        return cell;
    }
};

// Both views take the height of their text: the tips panel its text plus
// 114, the notice its text plus a point (at least 49.5) plus 146.
TEST_F(PXMCashOutWithdrawalPanelsTest, TheTipsPanelAndTheNoticeAreAsHighAsTheirTexts) {
    for (const std::string& text : {std::string("One line."), kPanelsLongText}) {
        SCOPED_TRACE(text);
        // The tip wraps at 375 - 30 = 345 points; another width here could give another number of
        // lines and so another height.
        const double tipText = panelsTextHeight(text, ui::Font::system(12, ui::FontWeight::medium), kPanelsScreenSide - 30);
        const auto tips = PXMCashOutTipVW::viewWithTip(text, [] {});
        EXPECT_DOUBLE_EQ(tips->frame().width(), kPanelsScreenSide);
        EXPECT_DOUBLE_EQ(tips->frame().height(), tipText + 114);

        // The notice wraps at 375 - 59 = 316 points. The extra point is added before the least
        // height is applied: a text measuring 20 becomes 21, is raised to 49.5, and the panel is
        // 195.5 high.
        const double noticeText =
            std::max(panelsTextHeight(text, ui::Font::system(13, ui::FontWeight::medium), kPanelsScreenSide - 59) + 1,
                     49.5);
        const auto notice = PXMCashOutAlertVW::viewWithTitle("Notice", text);
        EXPECT_DOUBLE_EQ(notice->frame().width(), kPanelsScreenSide) << "the notice spans the screen";
        EXPECT_DOUBLE_EQ(notice->frame().height(), noticeText + 146);
    }
    EXPECT_GT(PXMCashOutTipVW::heightForTip(kPanelsLongText), PXMCashOutTipVW::heightForTip("One line."));
    // The least height belongs to contentHeight itself, so callers that add the 146 need no check
    // of their own for an empty text.
    EXPECT_DOUBLE_EQ(PXMCashOutAlertVW::contentHeight(""), 49.5) << "a short text still gets the least height";
}

TEST_F(PXMCashOutWithdrawalPanelsTest, TheTipsPanelShowsItsHeadingWithoutStarsAndRunsTheSafeRowsBlock) {
    int taps = 0;
    const auto tips = PXMCashOutTipVW::viewWithTip(kPanelsLongText, [&] { ++taps; });
    window->view()->addSubview(tips);
    window->layoutIfNeeded();
    EXPECT_EQ(tips->titleLabel()->text().find('*'), std::string::npos);
    // Without this check a heading that failed to load would pass the search for a star.
    EXPECT_FALSE(tips->titleLabel()->text().empty());
    EXPECT_EQ(tips->contentLabel()->attributedText().string(), kPanelsLongText);
    // The heading comes under the safe row with a gap of at least 15, so the row has its place
    // above the text however long the tip is.
    EXPECT_GE(tips->titleLabel()->frame().y(), tips->safeView()->frame().maxY() + 15);
    // The tap goes through the window to the view under the finger, which is why the panel was
    // added and laid out first.
    driver->tap(*tips->safeView());
    EXPECT_EQ(taps, 1);
}

TEST_F(PXMCashOutWithdrawalPanelsTest, TheSavedCardRowShowsTheBankAndTheMaskedNumber) {
    const auto row = cardRow<PXMCashOutZotaBankCardTVCL>();
    EXPECT_NEAR(row->bgView()->frame().height(), 81, 1e-6);
    EXPECT_EQ(row->modifyLabel()->text(), BundleEx::localized("Withdrawal_Modify"));
    // The sample text is read from the new row rather than written out here, so it can change
    // without breaking the check below.
    const std::string sample = row->nameLabel()->text();

    row->setModel(nullptr);
    EXPECT_EQ(row->nameLabel()->text(), sample) << "no record leaves the sample texts";
    auto card = std::make_shared<PXMCashOutZotaBankCardDTO>();
    card->name = "Sam Sample";
    card->bankName = "Sakura Bank";
    card->bankAccountNumber = "0620001234";
    row->setModel(card);
    EXPECT_EQ(row->nameLabel()->text(), "Sakura Bank") << "the bank, not the holder";
    // The last four digits stay and the mask has three fixed groups, whatever the length: the ten
    // digits of 0620001234 give 1234 behind twelve stars.
    EXPECT_EQ(row->bankAccountNumberLabel()->text(), "**** **** **** 1234");
    card = std::make_shared<PXMCashOutZotaBankCardDTO>();
    // Three digits are too few to mask, so they are shown as they are. The record has no bank name
    // either, which must clear "Sakura Bank" from the row and not leave one card's bank beside
    // another's number.
    card->bankAccountNumber = "123";
    row->setModel(card);
    EXPECT_EQ(row->nameLabel()->text(), "");
    EXPECT_EQ(row->bankAccountNumberLabel()->text(), "123");
    EXPECT_LE(row->nameLabel()->frame().maxX() + 10, row->modifyLabel()->frame().x() + 1e-6);
}

TEST_F(PXMCashOutWithdrawalPanelsTest, TheAddCardRowCentresItsSignOverItsText) {
    const auto row = cardRow<PXMCashOutZotaAddBankCardTVCL>();
    EXPECT_NEAR(row->bgView()->frame().height(), 86.5, 1e-6);
    EXPECT_EQ(row->addLabel()->text(), BundleEx::localized("Withdrawal_Add_Bank_Card"));
    // The sign's frame is in its parent's coordinates, so its middle is compared with the bounds
    // of the background, not with its frame. The tolerance absorbs rounding in the layout sums.
    EXPECT_NEAR(row->addImageView()->frame().midX(), row->bgView()->bounds().midX(), 1e-6);
    EXPECT_NEAR(row->addLabel()->frame().y(), row->addImageView()->frame().maxY() + 4, 1e-6);
}

}  // namespace

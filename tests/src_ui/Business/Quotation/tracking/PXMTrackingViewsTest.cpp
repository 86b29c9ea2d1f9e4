/*
 * Checks the header and the list rows of the tracking lists by building each view directly, giving
 * it a model and reading its labels, colours and flags back. The fixture sets the language to
 * English, makes the records and lays the rows out, so a test holds little more than what it
 * compares. The views get an explicit layout here instead of being added to a window. A tap is a
 * direct call of the delegate method and a status change is a post to the notification centre;
 * both effects are read straight afterwards, so they have to be synchronous.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Business/Quotation/VW/tracking/PXMTrackingContinueListCell.h"
#include "Business/Quotation/VW/tracking/PXMTrackingFluctuationListCL.h"
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderCategoryCell.h"
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderVW.h"
#include "Business/Quotation/VW/tracking/PXMTrackingTradeVolumeListCell.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

class PXMTrackingViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The rows are compared with English literals such as "Rapid rise" and "3 days", so the
        // language has to be set before a test builds its views.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is static state, not part of the fixture; clearing it keeps English from
        // leaking into tests that run later.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // One argument drives the direction text, the flag and the sign of the change, so a record
    // can't contradict itself. The change is a fraction, not a percentage: 0.012345 is shown as
    // 1.23% and -0.0345 as -3.45%.
    static std::shared_ptr<PXMTrackingListDTO> record(const std::string& symbol, bool up) {
        auto made = std::make_shared<PXMTrackingListDTO>();
        made->symbol = symbol;
        made->direction = up ? "UP" : "DOWN";
        made->u_direction = up;
        made->volatilityPercent = up ? "0.012345" : "-0.0345";
        // Milliseconds since the epoch: 14 November 2023, 22:13:20 in UTC.
        made->createTime = 1700000000000;
        made->totalVolume = "985000";
        made->continueDays = 3;
        return made;
    }
    template <class Row>
    static std::shared_ptr<Row> row(std::shared_ptr<PXMTrackingListDTO> model) {
        auto made = PXMBaseTVCL::create<Row>(ui::TableViewCellStyle::standard, "test");
        // The frame, with the row type's own height, comes before the layout, because positions
        // such as that of the days badge are read from the finished layout.
        made->setFrame({0, 0, 375, Row::tableViewRowHeight()});
        // The pointer is moved into the row, so a test that needs the record afterwards reads it
        // through model().
        made->setModel(std::move(model));
        made->layoutIfNeeded();
        return made;
    }
};

// Only the rising and falling tops have chips; only the sharp moves the mark.
TEST_F(PXMTrackingViewsTest, HeaderHeightsChipsAndInformationMarkByType) {
    struct Case {
        const char* type;
        double height;
        bool chips;
        bool mark;
    };
    // The height goes with the chips: 58 points with them and 24 without, also for a type the
    // header doesn't know.
    const Case cases[] = {{"MARKET_FLUCTUATION", 24, false, true}, {"RISE_TOP", 58, true, false},
                          {"FALL_TOP", 58, true, false},          {"VOLUME_TOP", 24, false, false},
                          {"CONTINUE_RISE_FALL", 24, false, false}, {"OTHER", 24, false, false}};
    for (const Case& each : cases) {
        const auto header = PXMTrackingHeaderVW::initWithType(each.type);
        header->layoutIfNeeded();
        EXPECT_EQ(header->frame().size.height, each.height) << each.type;
        EXPECT_EQ(header->frame().size.width, 375) << each.type;
        EXPECT_EQ(header->collection()->isHidden(), !each.chips) << each.type;
        EXPECT_EQ(header->infoView()->isHidden(), !each.mark) << each.type;
    }
    // A type without titles of its own leaves both labels empty instead of failing.
    const auto unknown = PXMTrackingHeaderVW::initWithType("OTHER");
    EXPECT_EQ(unknown->leftLabel()->text(), "");
    EXPECT_EQ(unknown->rightLabel()->text(), "");
}

// New chips select the first; a tap selects another and reports its code.
TEST_F(PXMTrackingViewsTest, ChipsSelectTheFirstThenTheTappedOne) {
    const auto header = PXMTrackingHeaderVW::initWithType("RISE_TOP");
    std::vector<PXMCategoryDTO> chips(3);
    const char* names[] = {"Forex", "Metals", "Crypto"};
    for (std::size_t index = 0; index < chips.size(); ++index) {
        chips[index].categoryName = names[index];
        chips[index].categoryCode = std::string(names[index]) + "_CODE";
    }
    header->setCategoryDataSource(chips);
    std::string reported;
    header->setCategoryBlock([&reported](const std::string& code) { reported = code; });
    EXPECT_EQ(header->currentCategory()->categoryName, "Forex");
    // The index path counts from zero, so item 2 of section 0 is the third chip, Crypto.
    header->didSelectItemAtIndexPath(*header->collection(), ui::IndexPath::forItem(2, 0));
    EXPECT_EQ(reported, "Crypto_CODE");
    EXPECT_EQ(header->currentCategory()->categoryName, "Crypto");
    // Visible cells come from a layout pass. With none there, the loop would check nothing and the
    // count after it would be 0 instead of 1.
    header->collection()->layoutIfNeeded();
    const auto& theme = PXMThemeManager::sharedManager();
    int selected = 0;
    for (const auto& cell : header->collection()->visibleCells()) {
        const auto chip = std::dynamic_pointer_cast<PXMTrackingHeaderCategoryCell>(cell);
        ASSERT_NE(chip, nullptr);
        if (!chip->selectedFlag()) continue;
        ++selected;
        EXPECT_EQ(chip->label()->text(), "Crypto");
        EXPECT_EQ(chip->label()->textColor(), theme.mainColor);
    }
    // Exactly one marked chip also shows that Forex lost its mark when Crypto took it.
    EXPECT_EQ(selected, 1);
}

// A chip is its name's width in the medium 13-point font plus 30, selected or not.
TEST_F(PXMTrackingViewsTest, ChipWidthIsTheNamePlusThirty) {
    for (const char* name : {"Forex", "US shares", ""}) {
        PXMCategoryDTO chip;
        chip.categoryName = name;
        // The height is the chip's 24 points and the width is practically unlimited, so the name
        // is measured on one line without wrapping.
        const double text = boundingRectWithfont(name, ui::Font::system(13, ui::FontWeight::medium),
                                                 {std::numeric_limits<float>::max(), 24})
                                .width;
        const ui::Size size = PXMTrackingHeaderCategoryCell::collectionViewCellItemSize(chip);
        EXPECT_DOUBLE_EQ(size.width, text + 30) << name;
        EXPECT_EQ(size.height, 24) << name;
    }
}

TEST_F(PXMTrackingViewsTest, FluctuationRowShowsTimeDirectionAndChange) {
    // The row writes the time in the local zone, so UTC is held for the whole test; otherwise the
    // expected text would depend on the machine.
    const ScopedTimeZone utc("UTC");
    const auto rise = row<PXMTrackingFluctuationListCL>(record("EURUSD", true));
    EXPECT_EQ(rise->timeLabel()->text(), "11-14\n22:13:20");
    EXPECT_EQ(rise->contentLabel()->text(), "Rapid rise");
    EXPECT_EQ(rise->chgLabel()->text(), "1.23%");
    const auto& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(rise->chgLabel()->textColor(), theme.increasePriceColor);
    const auto fall = row<PXMTrackingFluctuationListCL>(record("XAUUSD", false));
    EXPECT_EQ(fall->contentLabel()->text(), "Rapid fall");
    EXPECT_EQ(fall->chgLabel()->text(), "-3.45%");
    // The direction colours more than the change text: the background of cycleInView follows it
    // too.
    EXPECT_EQ(fall->cycleInView()->backgroundColor(), theme.decreasePriceColor);
}

// Every row of a symbol follows a change posted for it; other symbols and
// a post without a symbol change nothing.
TEST_F(PXMTrackingViewsTest, FluctuationRowsFollowPostsForTheirSymbolOnly) {
    const auto first = row<PXMTrackingFluctuationListCL>(record("EURUSD", true));
    // The same symbol with the opposite direction, so only the symbol can be what the two rows are
    // matched by.
    const auto second = row<PXMTrackingFluctuationListCL>(record("EURUSD", false));
    const auto other = row<PXMTrackingFluctuationListCL>(record("XAUUSD", true));
    auto& center = core::NotificationCenter::defaultCenter();
    const char* name = PXMTrackingFluctuationListCL::kMarketFluctuationSubscribeStatedChangedNotification;
    center.post(name, nullptr, {{"symbolCode", "EURUSD"}, {"status", true}});
    // This post carries status true as well. A row that took the missing symbol for a match would
    // be switched on, and the checks on XAUUSD would fail.
    center.post(name, nullptr, {{"status", true}});
    EXPECT_TRUE(first->subscribeButton()->isSelected());
    EXPECT_TRUE(second->subscribeButton()->isSelected());
    // The new status goes into the record as well as the button, so the two agree after a post.
    EXPECT_TRUE(second->model()->subscribeStatus);
    EXPECT_FALSE(other->subscribeButton()->isSelected());
    EXPECT_FALSE(other->model()->subscribeStatus);
}

// The volume row shows the volume in the main colour and no trend line; the
// consecutive row the days badge in the direction colour.
TEST_F(PXMTrackingViewsTest, VolumeAndConsecutiveRowsShowTheirFigures) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The record is a falling one, yet the volume stays in the main colour: the direction plays no
    // part in this figure.
    const auto volume = row<PXMTrackingTradeVolumeListCell>(record("AAPL", false));
    EXPECT_EQ(volume->chgLabel()->text(), "985000");
    EXPECT_EQ(volume->chgLabel()->textColor(), theme.mainColor);
    EXPECT_TRUE(volume->lineView()->isHidden());
    const auto streak = row<PXMTrackingContinueListCell>(record("TSLA", false));
    EXPECT_EQ(streak->chgLabel()->text(), "-3.45%");
    EXPECT_EQ(streak->chgLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(streak->daysLabel()->text(), "3 days");
    EXPECT_EQ(streak->daysLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(streak->daysLabel()->backgroundColor(), theme.decreasePriceColor.withAlpha(0.1));
    // The badge has to start at or below the bottom edge of the change, so the two don't overlap.
    EXPECT_GE(streak->daysLabel()->frame().origin.y, streak->chgLabel()->frame().origin.y +
                                                          streak->chgLabel()->frame().size.height);
}

}  // namespace

/*
 * Drives one trend-line row on screen and checks what it makes of a symbol: the change text and
 * its colour, the tint behind the bid and the ask, the closed-market image and the frames. SetUp
 * puts a 90 high row in the window; a test then hands it a symbol through setSymbolModel and reads
 * the labels back. Most symbols come from the base fixture, whose yc of 1.10000 is the base of the
 * expected changes.
 */
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLinePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "QuotationRowFixture.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

class PXMSymbolListStyleLineCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMSymbolListStyleLineCL>(ui::TableViewCellStyle::standard, "");
        show(row, 90);
    }
    std::shared_ptr<PXMSymbolListStyleLineCL> row;
};

TEST_F(PXMSymbolListStyleLineCLTest, TheChangeInDecimalWithItsSignAndColour) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* bid;
        const char* text;
        ui::Color color;
    };
    // The change is the bid less yc, then that over yc: 1.10500 - 1.10000 = 0.00500, and 0.00500 /
    // 1.10000 = 0.4545%, shown as 0.45%. A rise gets a plus sign; no change gets no sign and no
    // scheme colour.
    const Case cases[] = {
        {"1.10500", "+0.00500 0.45%", theme.increasePriceColor},
        {"1.10000", "0.00000 0.00%", theme.lightTitleColor},
        {"1.09000", "-0.01000 -0.91%", theme.decreasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        row->setSymbolModel(symbol("EURUSD", "1.10000", c.bid));
        EXPECT_EQ(row->chgLabel()->text(), c.text);
        EXPECT_EQ(row->chgLabel()->textColor(), c.color);
    }
}

TEST_F(PXMSymbolListStyleLineCLTest, TilesAreTintedByTheirSidesMoveInEveryScheme) {
    struct Case {
        uint64_t scheme;
        const char* riseTint;
        const char* fallTint;
    };
    const Case cases[] = {{0, "EEF9F4", "F9EFEF"}, {1, "F9EFEF", "EEF9F4"}, {2, "D9E3FF", "F9EFEF"},
                          {3, "F9EFEF", "D9E3FF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        useScheme(c.scheme);
        const auto s = symbol("EURUSD", "1.10000", "1.10100");  // both sides rose
        // syncAsk takes the ask first: it goes from 1.10100 to 1.10050 while the bid goes from
        // 1.10100 to 1.10200, so one row shows both tints at once.
        s->syncAsk("1.10050", "1.10200");                        // the ask fell, the bid rose
        row->setSymbolModel(s);
        EXPECT_EQ(row->bidLabel()->backgroundColor(), rowHexColor(c.riseTint));
        EXPECT_EQ(row->askLabel()->backgroundColor(), rowHexColor(c.fallTint));
        EXPECT_EQ(row->bidLabel()->attributedText().string(), "Bid\n1.10200");
    }
}

TEST_F(PXMSymbolListStyleLineCLTest, NoMoveAndAClosedMarketStayOnThePlainBackground) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto still = std::make_shared<PXMSymbolDTO>();
    still->symbolCode = "EURUSD";
    // The bid is set directly, without syncAsk, so there is a price but no move to tint.
    still->bid = "1.1";
    row->setSymbolModel(still);
    EXPECT_EQ(row->bidLabel()->backgroundColor(), theme.backgroundColor);
    EXPECT_TRUE(row->closeImageView()->isHidden());

    row->setSymbolModel(symbol("EURUSD", "1.10000", "1.10500", false));
    EXPECT_EQ(row->bidLabel()->backgroundColor(), theme.backgroundColor);
    EXPECT_FALSE(row->closeImageView()->isHidden());
    EXPECT_EQ(row->chgLabel()->textColor(), theme.increasePriceColor);  // the change keeps its colour
}

TEST_F(PXMSymbolListStyleLineCLTest, LayoutAndHeightsWithPositions) {
    window->layoutIfNeeded();
    expectRectNear(row->lineView()->frame(), ui::Rect(15, 40, 150, 38));
    expectRectNear(row->bidLabel()->frame(), ui::Rect(195, 40, 75, 38));
    // The ask ends at 285 + 75 = 360, which leaves the same 15 margin in the 375 wide row as on
    // the left.
    expectRectNear(row->askLabel()->frame(), ui::Rect(285, 40, 75, 38));
    EXPECT_EQ(PXMSymbolListStyleLinePositionCL::rowHeightWithPositionCount(1, false), 127);
    EXPECT_EQ(PXMSymbolListStyleLinePositionCL::rowHeightWithPositionCount(1, true), 167);
}

}  // namespace

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "QuotationRowFixture.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

namespace {

using Access = PXMCommonSymbolListManagerTestAccess;

class PXMSymbolListStyleChangeCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMSymbolListStyleChangeCL>(ui::TableViewCellStyle::standard, "");
        show(row, 54);
    }
    // What shows of each overlay just after the bind.
    std::pair<double, double> shownFlash() const {
        return {row->riseGradient()->layer()->presentation()->opacity(),
                row->fallGradient()->layer()->presentation()->opacity()};
    }

    std::shared_ptr<PXMSymbolListStyleChangeCL> row;
};

TEST_F(PXMSymbolListStyleChangeCLTest, AChangedBidFlashesInItsDirectionWhenFlashingIsOn) {
    struct Case {
        const char* name;
        bool shining;
        const char* before;  // the bid the row shows
        const char* bid;     // the new bid (its move gives the rise type)
        bool tradeOpen;
        std::pair<double, double> flash;
    };
    const Case cases[] = {
        {"rise", true, "1.10000", "1.10010", true, {1, 0}},
        {"fall", true, "1.10010", "1.10000", true, {0, 1}},
        {"same bid again", true, "1.10010", "1.10010", true, {0, 0}},
        {"flashing off", false, "1.10000", "1.10010", true, {0, 0}},
        {"closed market still flashes", true, "1.10000", "1.10010", false, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PXMMarketPreferencesManager::shared().shining = c.shining;
        row->setSymbolModel(symbol("EURUSD", "1.09990", c.before));  // what the row shows
        advance(600);
        row->setSymbolModel(symbol("EURUSD", c.before, c.bid, c.tradeOpen));
        EXPECT_EQ(shownFlash(), c.flash);
        advance(500);
        EXPECT_EQ(shownFlash(), (std::pair<double, double>{0, 0}));
    }
}

TEST_F(PXMSymbolListStyleChangeCLTest, TheBindFillsTextsColoursAndTheClosedBadge) {
    const auto& theme = PXMThemeManager::sharedManager();
    row->setSymbolModel(symbol("EURUSD", "1.10000", "1.10550"));
    EXPECT_EQ(row->titleLabel()->text(), "EURUSD");
    EXPECT_EQ(row->descLabel()->text(), "EURUSD description");
    EXPECT_EQ(row->bidLabel()->text(), "1.10550");
    EXPECT_EQ(row->bidLabel()->textColor(), theme.increasePriceColor);
    EXPECT_EQ(row->timeLabel()->text(), PXMSymbolListTVCL::quoteTimeText(1'700'000'000'000));
    EXPECT_EQ(row->chgLabel()->text(), "0.50%");
    EXPECT_EQ(row->chgLabel()->backgroundColor(), theme.increasePriceColor);
    EXPECT_TRUE(row->closeImageView()->isHidden());

    row->setSymbolModel(symbol("EURUSD", "1.10550", "1.09000", false));
    EXPECT_EQ(row->bidLabel()->textColor(), theme.subtitleColor);
    EXPECT_EQ(row->chgLabel()->backgroundColor(), theme.decreasePriceColor);
    EXPECT_FALSE(row->closeImageView()->isHidden());

    row->setSymbolModel(symbol("EURUSD", "1.09000", "1.10000"));
    EXPECT_EQ(row->chgLabel()->text(), "0.00%");
    EXPECT_EQ(row->chgLabel()->backgroundColor(), rowHexColor("BEBEBE"));

    row->setSymbolModel(nullptr);
    EXPECT_EQ(row->bidLabel()->text(), "1.10000");
}

TEST_F(PXMSymbolListStyleChangeCLTest, ChipsFollowTheCommonSymbolList) {
    row->setSymbolModel(symbol("TSLA", "100", "101"));
    EXPECT_TRUE(row->tagLabel()->isHidden());
    EXPECT_TRUE(row->levelLabel()->isHidden());
    const double descUnderCode = row->descLabel()->frame().x();

    // The list arrives after the bind: its notification adds the chips.
    Access::setList({Access::record("TSLA", "SHARE_HK", "HK", "5")});
    window->layoutIfNeeded();
    EXPECT_FALSE(row->tagLabel()->isHidden());
    EXPECT_EQ(row->tagLabel()->textColor(), rowHexColor("FA7A00"));
    EXPECT_EQ(row->levelLabel()->text(), "5X");
    EXPECT_NEAR(row->descLabel()->frame().x(), row->tagLabel()->frame().maxX() + 4, 1e-6);

    Access::setList({Access::record("TSLA", "SHARE", "", "1")});
    window->layoutIfNeeded();
    EXPECT_TRUE(row->tagLabel()->isHidden());
    EXPECT_TRUE(row->levelLabel()->isHidden());
    EXPECT_NEAR(row->descLabel()->frame().x(), descUnderCode, 1e-6);
}

TEST_F(PXMSymbolListStyleChangeCLTest, HeightsWithAndWithoutPositions) {
    EXPECT_EQ(PXMSymbolListStyleChangeCL::tableViewRowHeight(), 54);
    EXPECT_EQ(PXMSymbolListStyleChangePositionCL::rowHeightWithPositionCount(3, false), 91);
    EXPECT_EQ(PXMSymbolListStyleChangePositionCL::rowHeightWithPositionCount(3, true), 191);
    EXPECT_EQ(PXMSymbolListStyleChangePositionCL::rowHeightWithPositionCount(0, false), 91);

    const auto withPositions =
        PXMBaseTVCL::create<PXMSymbolListStyleChangePositionCL>(ui::TableViewCellStyle::standard, "");
    show(withPositions, 91);
    expectRectNear(withPositions->positionView()->frame(), ui::Rect(15, 54, 345, 25));
}

}  // namespace

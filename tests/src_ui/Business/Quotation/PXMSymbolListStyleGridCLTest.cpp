#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridVW.h"
#include "QuotationRowFixture.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

namespace {

class PXMSymbolListStyleGridCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMSymbolListStyleGridCL>(ui::TableViewCellStyle::standard, "");
        show(row, 134);
    }
    static std::pair<double, double> shownFlash(const PXMSymbolListStyleGridVW& card) {
        return {card.riseGrandientView()->layer()->presentation()->opacity(),
                card.fallGrandientView()->layer()->presentation()->opacity()};
    }
    std::shared_ptr<PXMSymbolListStyleGridCL> row;
};

TEST_F(PXMSymbolListStyleGridCLTest, ThreeSymbolsARow) {
    struct Case {
        std::size_t symbols;
        int rows;
    };
    for (const Case c : {Case{0, 0}, Case{3, 1}, Case{4, 2}, Case{7, 3}}) {
        EXPECT_EQ(PXMSymbolListStyleGridCL::rowCount(c.symbols), c.rows) << c.symbols;
    }
    // The cards: 15 from the sides, 10 apart, 10 below the row's top.
    expectRectNear(row->view0()->frame(), ui::Rect(15, 10, 108.33333333333333, 124));
    expectRectNear(row->view2()->frame(), ui::Rect(251.66666666666666, 10, 108.33333333333333, 124));

    // The last row of four symbols shows its left card only.
    row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{symbol("GOLD", "1.1", "1.2")});
    EXPECT_FALSE(row->view0()->isHidden());
    EXPECT_TRUE(row->view1()->isHidden());
    EXPECT_TRUE(row->view2()->isHidden());
    EXPECT_EQ(row->view0()->titleLabel()->text(), "GOLD");

    // None keeps the visibility and forgets the symbols.
    row->setSymbolArray(std::nullopt);
    EXPECT_TRUE(row->view1()->isHidden());
    EXPECT_EQ(row->view0()->symbolModel(), nullptr);
}

TEST_F(PXMSymbolListStyleGridCLTest, ACardFlashesOnlyOnANewBid) {
    const auto& card = *row->view0();
    struct Case {
        const char* name;
        bool shining;
        const char* shown;
        const char* bid;
        std::pair<double, double> flash;
    };
    const Case cases[] = {
        {"rise", true, "1.10000", "1.10010", {1, 0}},
        {"fall", true, "1.10010", "1.10000", {0, 1}},
        {"the same bid twice", true, "1.10010", "1.10010", {0, 0}},
        {"flashing off", false, "1.10000", "1.10010", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PXMMarketPreferencesManager::shared().shining = c.shining;
        row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{symbol("EURUSD", "1.09990", c.shown)});
        advance(600);
        row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{symbol("EURUSD", c.shown, c.bid)});
        EXPECT_EQ(shownFlash(card), c.flash);
        EXPECT_EQ(card.offsetLabel()->text(), c.bid);  // prices update whatever the flash
        advance(500);
        EXPECT_EQ(shownFlash(card), (std::pair<double, double>{0, 0}));
    }
}

TEST_F(PXMSymbolListStyleGridCLTest, PriceAndChangeColoursAndAClosedMarket) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& card = *row->view0();
    row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{symbol("EURUSD", "1.10100", "1.09000")});
    EXPECT_EQ(card.offsetLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(card.chgLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_FALSE(card.chgLabel()->isHidden());
    EXPECT_TRUE(card.closedImageView()->isHidden());

    row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{symbol("EURUSD", "1.09000", "1.09500", false)});
    EXPECT_EQ(card.offsetLabel()->textColor(), theme.lightTitleColor);
    EXPECT_TRUE(card.chgLabel()->isHidden());
    EXPECT_FALSE(card.closedImageView()->isHidden());
}

}  // namespace

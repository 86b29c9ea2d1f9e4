/*
 * Checks the custom-columns row twice: alone in the window, and inside a scrolling table that
 * reuses its cells. The single-row tests set the shared market preferences or the common symbol
 * list, bind a symbol with setSymbolModel and read the labels, boxes and badges back. The table
 * tests register, dequeue, bind and redraw through PXMSymbolListRows, so they cover the path where
 * one cell serves several symbols. Preferences and symbol list are shared state, which the base
 * fixture puts back after a test.
 */
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VC/PXMSymbolListRows.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "QuotationRowFixture.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Access = PXMCommonSymbolListManagerTestAccess;
using Settings = PXMMarketPreferencesManager;

class PXMSymbolListTVCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMSymbolListTVCL>(ui::TableViewCellStyle::standard, "");
        show(row, 69);
    }
    std::shared_ptr<PXMSymbolListTVCL> row;
};

TEST_F(PXMSymbolListTVCLTest, TheColumnSwitchesDecideWhatShows) {
    struct Case {
        const char* name;
        bool spread, color, price, desc, time;
        // What shows: spread, day range, second line, change, mini line.
        std::vector<bool> shown;
        bool secondLineIsDescription;
        double boxCentreY;
    };
    // With no middle column the boxes sit in the middle of the 69 high row, at 69 / 2 = 34.5. In
    // the other cases they sit 5 higher, at 29.5. The change label goes with the description and
    // the mini line with the update time.
    const Case cases[] = {
        {"defaults", true, true, true, false, true, {true, true, true, false, true}, false, 29.5},
        {"description mode", true, true, true, true, false, {true, true, true, true, false}, true, 29.5},
        {"no middle column", false, true, false, false, false, {false, false, false, false, false}, false, 34.5},
        {"no colours", true, false, true, false, true, {true, true, true, false, true}, false, 29.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& settings = Settings::shared();
        settings.showSpread = c.spread;
        settings.showColor = c.color;
        settings.showPrice = c.price;
        settings.showDesc = c.desc;
        settings.showUpdateTime = c.time;
        settings.save();  // rows on screen follow the announcement
        // Bid and ask both rise from 1.10000 to 1.10550, so with colours on the boxes take the
        // rise colour.
        row->setSymbolModel(symbol("EURUSD", "1.10000", "1.10550"));
        window->layoutIfNeeded();
        const std::vector<bool> shown = {!row->spreadL()->isHidden(), !row->maxPriceL()->isHidden(),
                                         !row->descLabel()->isHidden(), !row->riseFallL()->isHidden(),
                                         !row->lineView()->isHidden()};
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(row->minPriceL()->isHidden(), row->maxPriceL()->isHidden());
        // The text is compared even where the label is hidden: with neither description nor time
        // switched on, it still holds the time of the fixture's t.
        EXPECT_EQ(row->descLabel()->text(),
                  c.secondLineIsDescription ? "EURUSD description" : PXMSymbolListTVCL::quoteTimeText(1'700'000'000'000));
        EXPECT_DOUBLE_EQ(row->askLabel()->frame().midY(), c.boxCentreY);
        EXPECT_DOUBLE_EQ(row->bidLabel()->frame().midY(), c.boxCentreY);
        const auto& theme = PXMThemeManager::sharedManager();
        EXPECT_EQ(row->askLabel()->backgroundColor(), c.color ? theme.increasePriceColor : ui::Color::clear());
    }
}

TEST_F(PXMSymbolListTVCLTest, PricesSpreadAndDayRange) {
    const auto s = symbol("EURUSD", "1.10000", "1.10550");
    s->ask = "1.10570";
    // The ask already reads 1.10570 and the bid 1.10550, so this quote moves neither side. The gap
    // is 0.00020, and over the tick size of 0.00001 that gives the spread of 20.
    s->syncAsk("1.10570", "1.10550");
    s->u_max = "1.12000";
    // The low shows as the text it came in, not padded to the fixture's price scale of 5.
    s->u_min = "1.09";
    row->setSymbolModel(s);
    EXPECT_EQ(row->askLabel()->attributedText().string(), "1.10570");
    EXPECT_EQ(row->spreadL()->text(), "20");
    EXPECT_FALSE(row->spreadL()->isHidden());
    EXPECT_EQ(row->maxPriceL()->text(), "High 1.12000");
    EXPECT_EQ(row->minPriceL()->text(), "Low 1.09");

    // No price text: "--"; no tick size: no spread even with the setting on.
    const auto bare = std::make_shared<PXMSymbolDTO>();
    bare->symbolCode = "NEW";
    row->setSymbolModel(bare);
    EXPECT_EQ(row->askLabel()->text(), "--");
    EXPECT_EQ(row->bidLabel()->text(), "--");
    EXPECT_TRUE(row->spreadL()->isHidden());
}

TEST_F(PXMSymbolListTVCLTest, AClosedMarketShowsGreyBoxesTheBadgeAndNoMiddleColumn) {
    for (const bool desc : {false, true}) {
        SCOPED_TRACE(desc);
        Settings::shared().showDesc = desc;
        Settings::shared().showUpdateTime = !desc;
        // The quote rises, yet the boxes must be grey: a closed market wins over the rise colour,
        // and over both settings of the middle column.
        row->setSymbolModel(symbol("XAUUSD", "1.10000", "1.10550", false));
        EXPECT_EQ(row->askLabel()->backgroundColor(), rowHexColor("BEBEBE"));
        EXPECT_EQ(row->bidLabel()->backgroundColor(), rowHexColor("BEBEBE"));
        EXPECT_FALSE(row->aImageView()->isHidden());
        EXPECT_TRUE(row->lineView()->isHidden());
        EXPECT_TRUE(row->riseFallL()->isHidden());
    }
}

TEST_F(PXMSymbolListTVCLTest, ALeverageBadgeTakesThePlaceOfTheMiniLine) {
    // The list is filled before the row is bound, as tag and badge come from the record with the
    // symbol's code. For a share, leverage 20 gives "20X" and leverage 1 gives no badge.
    Access::setList({Access::record("TSLA", "SHARE", "Hot", "20"), Access::record("AAPL", "SHARE", "", "1")});
    row->setSymbolModel(symbol("TSLA", "100", "101"));
    EXPECT_EQ(row->levelLabel()->text(), "20X");
    EXPECT_FALSE(row->levelLabel()->isHidden());
    EXPECT_TRUE(row->lineView()->isHidden());
    EXPECT_FALSE(row->tagLabel()->isHidden());

    // The same row is bound again, so the badge that TSLA left has to be hidden and the mini line
    // brought back.
    row->setSymbolModel(symbol("AAPL", "100", "101"));
    EXPECT_TRUE(row->levelLabel()->isHidden());
    EXPECT_FALSE(row->lineView()->isHidden());
}

TEST_F(PXMSymbolListTVCLTest, APriceBoxTapReportsItsSide) {
    std::vector<int64_t> sides;
    row->setSymbolModel(symbol("EURUSD", "1.10000", "1.10550"));
    driver->tap(*row->askLabel());  // no block yet: nothing
    // The block refers to the local vector while the row lives on in the fixture, so no tap may
    // follow once this body has returned.
    row->onSideTapBlock = [&sides](int64_t side) { sides.push_back(side); };
    driver->tap(*row->askLabel());
    driver->tap(*row->bidLabel());
    EXPECT_EQ(sides, (std::vector<int64_t>{0, 1}));
}

TEST_F(PXMSymbolListTVCLTest, HeightsWithPositions) {
    EXPECT_EQ(PXMSymbolListTVCL::tableViewRowHeight(), 69);
    EXPECT_EQ(PXMSymbolListPositionTVCL::rowHeightWithPositionCount(2, false), 109);
    EXPECT_EQ(PXMSymbolListPositionTVCL::rowHeightWithPositionCount(2, true), 179);
    const auto withPositions = PXMBaseTVCL::create<PXMSymbolListPositionTVCL>(ui::TableViewCellStyle::standard, "");
    show(withPositions, 109);
    // The position view starts 5 below the 69 high symbol part, at 74, and ends at 99, which is 10
    // above the end of the row. Its width is 375 less 15 on both sides.
    expectRectNear(withPositions->positionView()->frame(), ui::Rect(15, 74, 345, 25));
}


// Rows in a list, as the Markets tab shows them: a row's second line sits 4
// right of its tag chip while a tag shows and under the code without one,
// on the next frame, whether the tags came with the rows, arrived after the
// rows were filled, or a reused row changed between a tagged and an
// untagged symbol.
constexpr int64_t kCustomColumnsStyle = 0;

// The symbols as a list screen feeds them to its rows.
class SymbolRowsSource : public ui::TableViewDataSource {
public:
    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(symbols.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override {
        auto cell = PXMSymbolListRows::dequeueRow(tableView, kCustomColumnsStyle, indexPath);
        PXMSymbolListRows::bindSymbol(*cell, symbols[static_cast<std::size_t>(indexPath.row)]);
        return cell;
    }

    std::vector<std::shared_ptr<PXMSymbolDTO>> symbols;
};

class PXMSymbolListTVCLInListTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        // Odd rows are TSLA and even rows AAPL, so neighbours differ in having a tag once the list
        // is set. 40 rows of 69 make 2760 in a 700 high table: about eleven rows fit at a time,
        // and scrolling brings in the others.
        for (int i = 0; i < 40; ++i) source->symbols.push_back(symbol(i % 2 ? "TSLA" : "AAPL", "100", "101"));
        table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 700), ui::TableViewStyle::plain);
        // Registered before the data source is set, so that a row can be dequeued as soon as the
        // table asks for one.
        PXMSymbolListRows::registerRows(*table);
        table->setRowHeight(PXMSymbolListRows::rowHeightForStyle(kCustomColumnsStyle));
        table->setDataSource(source);
        window->view()->addSubview(table);
    }
    void expectSecondLinesBesideTheirTags() {
        // One layout pass stands for the next frame: a row that needed a second pass to settle
        // would fail here.
        window->layoutIfNeeded();
        const auto cells = table->visibleCells();
        // Without a visible cell the loop below would pass having checked nothing.
        ASSERT_FALSE(cells.empty());
        for (const auto& cell : cells) {
            // The cast is unchecked. It relies on the source dequeuing its rows with
            // kCustomColumnsStyle, the style this row class belongs to.
            const auto& row = static_cast<PXMSymbolListTVCL&>(*cell);
            SCOPED_TRACE(row.nameLabel()->text());
            const double x = row.descLabel()->frame().x();
            if (row.tagLabel()->isHidden()) {
                EXPECT_DOUBLE_EQ(x, row.nameLabel()->frame().x()) << "under the code";
            } else {
                EXPECT_DOUBLE_EQ(x, row.tagLabel()->frame().maxX() + 4) << "beside the tag";
                // A tag of no width could still meet the position check above, so its width is
                // checked as well.
                EXPECT_GT(row.tagLabel()->frame().width(), 0);
            }
            EXPECT_DOUBLE_EQ(row.descLabel()->frame().y(), row.nameLabel()->frame().maxY() + 1);
        }
    }

    std::shared_ptr<SymbolRowsSource> source = std::make_shared<SymbolRowsSource>();
    std::shared_ptr<ui::TableView> table;
};

TEST_F(PXMSymbolListTVCLInListTest, TheSecondLineFollowsTheTagOnTheNextFrame) {
    {
        SCOPED_TRACE("filled without tags");
        expectSecondLinesBesideTheirTags();
    }

    // The tags arrive after the rows were filled; the rows show the next quote.
    Access::setList({Access::record("TSLA", "SHARE", "Hot", "20"), Access::record("AAPL", "SHARE", "", "1")});
    // The symbols themselves have not changed; the redraw is what makes a row take up its new tag.
    // The loop also passes the indexes of rows that are not on screen.
    for (std::size_t index = 0; index < source->symbols.size(); ++index) {
        PXMSymbolListRows::redrawRecord(*table, kCustomColumnsStyle, source->symbols, index);
    }
    {
        SCOPED_TRACE("the tags arrived");
        expectSecondLinesBesideTheirTags();
    }

    // Reused rows switch between tagged and untagged symbols.
    for (const double offset : {69.0 * 9, 69.0 * 20}) {
        SCOPED_TRACE("scrolled to " + std::to_string(offset));
        // Rows 0 to 10 are visible at first, then 9 to 19 (621 / 69 = 9), then 20 to 30, so the
        // last step shares no row with the one before. Both steps move by an odd number of rows,
        // which swaps TSLA and AAPL at a given height on the screen.
        table->setContentOffset({0, offset});
        expectSecondLinesBesideTheirTags();
    }
}

}  // namespace

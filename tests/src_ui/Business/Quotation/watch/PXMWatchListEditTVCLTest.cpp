/*
 * Checks a row of the watch list editor: its star, its texts and the places of its parts. A
 * selected star means that the symbol stays, so star and u_unWatchFlag are opposites, and a tap
 * flips both. The flag lives on the record, so the tests keep the record and read the flag from it
 * after a tap or a change of record. The fixture shows the row in the window before each test,
 * which the taps need.
 */
#include "Business/Quotation/Model/PXMSymbolDTO+WatchList.h"
#include "Business/Quotation/VW/watchList/PXMWatchListEditTVCL.h"
#include "src_ui/Business/Quotation/QuotationRowFixture.h"

#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

class PXMWatchListEditTVCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMWatchListEditTVCL>(ui::TableViewCellStyle::standard, "");
        show(row, 69);
    }
    // A missed tap fails the test, but the fatal assertion only leaves this helper; the caller
    // goes on.
    void tapStar() { ASSERT_TRUE(driver->tap(*row->deleteB())); }

    std::shared_ptr<PXMWatchListEditTVCL> row;
};

TEST_F(PXMWatchListEditTVCLTest, TheStarMarksAndUnmarksTheRecord) {
    const auto gold = symbol("XAUUSD", "1", "2");
    row->setModel(gold);
    EXPECT_EQ(row->nameLabel()->text(), "XAUUSD");
    EXPECT_EQ(row->descLabel()->text(), "XAUUSD description");
    // Seen for the first time: staying (minus star), no mark.
    EXPECT_TRUE(row->deleteB()->isSelected());
    EXPECT_FALSE(u_unWatchFlag(*gold));

    struct Step {
        bool selected;
        bool marked;
    };
    // Three taps show that marking still works after an unmark.
    for (const Step& step : {Step{false, true}, Step{true, false}, Step{false, true}}) {
        tapStar();
        EXPECT_EQ(row->deleteB()->isSelected(), step.selected);
        EXPECT_EQ(u_unWatchFlag(*gold), step.marked);
    }
}

TEST_F(PXMWatchListEditTVCLTest, AReusedRowTakesTheStarOfItsNewRecord) {
    const auto gold = symbol("XAUUSD", "1", "2");
    const auto euro = symbol("EURUSD", "1", "2");
    row->setModel(gold);
    tapStar();
    ASSERT_TRUE(u_unWatchFlag(*gold));

    row->setModel(euro);
    EXPECT_TRUE(row->deleteB()->isSelected());
    EXPECT_EQ(row->nameLabel()->text(), "EURUSD");
    // The row has to read gold's mark again here; the selected star it showed for euro must not
    // remain.
    row->setModel(gold);
    EXPECT_FALSE(row->deleteB()->isSelected());
    // The mark stayed with the record, not with the row.
    EXPECT_FALSE(u_unWatchFlag(*euro));
}

TEST_F(PXMWatchListEditTVCLTest, NoRecordKeepsTheRowAndATapChangesOnlyTheButton) {
    const auto gold = symbol("XAUUSD", "1", "2");
    row->setModel(gold);
    // Null takes the record away but leaves the texts, so the old name stays on show while taps no
    // longer reach gold.
    row->setModel(nullptr);
    EXPECT_EQ(row->nameLabel()->text(), "XAUUSD");
    EXPECT_TRUE(row->deleteB()->isSelected());
    tapStar();
    EXPECT_FALSE(row->deleteB()->isSelected());
    EXPECT_FALSE(u_unWatchFlag(*gold));
}

TEST_F(PXMWatchListEditTVCLTest, StarCodeAndHandleSitOnTheDesignedInsets) {
    row->setModel(symbol("XAUUSD", "1", "2"));
    window->layoutIfNeeded();
    // Converting to the row's coordinates keeps the numbers valid however deep a view is nested.
    const ui::Rect star = row->deleteB()->convertRectTo(row->deleteB()->bounds(), row.get());
    const ui::Rect code = row->nameLabel()->convertRectTo(row->nameLabel()->bounds(), row.get());
    const ui::Rect handle = row->sortImageV()->convertRectTo(row->sortImageV()->bounds(), row.get());
    EXPECT_NEAR(star.x(), 15, 1e-6);
    EXPECT_NEAR(star.width(), 20, 1e-6);
    // (69 - 20) / 2 = 24.5, so the star is centred in the height of the row.
    EXPECT_NEAR(star.y(), (69 - 20) / 2.0, 1e-6);
    EXPECT_NEAR(code.x(), 15 + 20 + 18, 1e-6);
    EXPECT_NEAR(code.y(), 5, 1e-6);
    EXPECT_NEAR(handle.maxX(), 375 - 15, 1e-6);
    EXPECT_NEAR(handle.width(), 20, 1e-6);
    EXPECT_NEAR(handle.height(), 11, 1e-6);
}

}  // namespace

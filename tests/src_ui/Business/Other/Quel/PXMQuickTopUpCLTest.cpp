/*
 * Tests the table row that offers a payment method's listed amounts as tiles: its grid, its choice
 * of a tile, the conversion line and what it reports to its block. quickRowMethod builds the
 * amount list, and makeRow a row whose block writes the reported dollar amounts into reports, so a
 * test can compare their order and number. Taps go straight to the tile's tapAction, without a
 * touch on the window.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpGirdCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// Amounts and dollars pair by position and may differ in length; with fewer dollars the last
// amounts have no dollar value.
PXMChannelDTO quickRowMethod(std::vector<std::string> amounts, std::vector<std::string> dollars, bool onlyListed) {
    PXMTopUpAmountListDTO list;
    list.amount = std::move(amounts);
    list.amountInUSD = std::move(dollars);
    list.currency = "MYR";
    list.currencySymbol = "RM";
    list.customAmountDisable = onlyListed;
    PXMChannelDTO method;
    method.amountList = list;
    return method;
}

class PXMQuickTopUpCLTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMQuickTopUpCL> makeRow(bool withBlock) {
        auto row = PXMBaseTVCL::create<PXMQuickTopUpCL>(ui::TableViewCellStyle::standard, "quick");
        if (withBlock) {
            row->customAmountBlock = [this](const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
                reports.push_back(record ? record->money.value_or("(no money)") : "(none)");
            };
        }
        return row;
    }
    // The row's height at the screen's width, out of its constraints.
    static double rowHeight(PXMQuickTopUpCL& row) {
        // The width is required and the height only a low-priority wish of 0, so the constraints
        // inside the row decide the result.
        return ui::systemLayoutSizeFittingSize(*row.contentView(), {zt_shorterSide(), 0}, ui::LayoutPriority::required,
                                               ui::LayoutPriority::fittingSizeLevel)
            .height;
    }

    std::vector<std::string> reports;
};

// Three tiles a row, 48 high and 15 apart; the row adds the line and the strip.
TEST_F(PXMQuickTopUpCLTest, TheGridGrowsByRowsOfThree) {
    struct Case {
        std::size_t count;
        double container;
        double row;
    };
    // A line takes 63 (48 and a gap of 15) and the last one needs no gap: 4 tiles make 2 lines,
    // and 2 x 63 - 15 = 111. The row adds 59, which gives 170.
    const Case cases[] = {{1, 48, 107}, {3, 48, 107}, {4, 111, 170}, {7, 174, 233}};
    const double width = PXMQuickTopUpCL::tileWidth();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        const auto row = makeRow(true);
        row->setModel(quickRowMethod(std::vector<std::string>(test.count, "100"),
                                     std::vector<std::string>(test.count, "21"), false));
        EXPECT_EQ(PXMQuickTopUpCL::containerHeight(test.count), test.container);
        EXPECT_NEAR(rowHeight(*row), test.row, 1e-6);
        const auto last = row->tileAt(test.count - 1);
        ASSERT_NE(last, nullptr);
        const auto index = static_cast<double>(test.count - 1);
        const double column = static_cast<double>(static_cast<std::size_t>(index) % 3);
        const double line = static_cast<double>(static_cast<std::size_t>(index) / 3);
        expectRectNear(last->frame(), {12 + column * (width + 12), line * 63, width, 48});
        EXPECT_EQ(row->tileAt(test.count), nullptr);
    }
    // No tiles must give no height, a case of its own: 0 x 63 - 15 would be -15.
    EXPECT_EQ(PXMQuickTopUpCL::containerHeight(0), 0);
}

// A tap chooses the tile alone, converts its amount and reports its dollars;
// a tap on the chosen tile reports again; unselectAll keeps the line.
TEST_F(PXMQuickTopUpCLTest, ATapChoosesAndReportsTheDollarAmount) {
    const auto row = makeRow(true);
    row->setModel(quickRowMethod({"100", "200", "500"}, {"21", "42", "105"}, false));
    EXPECT_EQ(row->tileAt(0)->amountL()->text(), "RM100");
    // Loading shows the first amount's conversion although no tile is chosen and nothing is
    // reported.
    EXPECT_EQ(row->label()->text(), "100MYR=21USD");
    EXPECT_TRUE(reports.empty());
    row->tileAt(2)->tapAction();
    EXPECT_TRUE(row->tileAt(2)->selected());
    EXPECT_FALSE(row->tileAt(0)->selected());
    EXPECT_EQ(row->label()->text(), "500MYR=105USD");
    row->tileAt(2)->tapAction();
    row->tileAt(1)->tapAction();
    EXPECT_EQ(reports, (std::vector<std::string>{"105", "105", "42"}));
    EXPECT_FALSE(row->tileAt(2)->selected());
    row->unselectAll();
    for (std::size_t index = 0; index < 3; ++index) EXPECT_FALSE(row->tileAt(index)->selected());
    EXPECT_EQ(row->label()->text(), "200MYR=42USD");
    EXPECT_EQ(reports.size(), 3u);
}

// A method that takes only its listed amounts has its first one chosen at
// once; that choice is reported only when the block is set already.
TEST_F(PXMQuickTopUpCLTest, AListedAmountsOnlyMethodChoosesItsFirstAmount) {
    for (const bool withBlock : {false, true}) {
        SCOPED_TRACE(withBlock);
        reports.clear();
        const auto row = makeRow(withBlock);
        row->setModel(quickRowMethod({"100", "200"}, {"21", "42"}, true));
        EXPECT_TRUE(row->tileAt(0)->selected());
        EXPECT_EQ(row->label()->text(), "100MYR=21USD");
        // Without a block the tile is chosen just the same but reports stays empty, so a caller
        // that wants to hear of this first choice sets its block before the model.
        EXPECT_EQ(reports, withBlock ? std::vector<std::string>{"21"} : std::vector<std::string>{});
    }
}

// An amount without its dollar value is shown but cannot be chosen.
TEST_F(PXMQuickTopUpCLTest, AnAmountWithoutItsDollarValueCannotBeChosen) {
    const auto row = makeRow(true);
    row->setModel(quickRowMethod({"100", "200", "500"}, {"21"}, false));
    ASSERT_NE(row->tileAt(2), nullptr);
    EXPECT_EQ(row->tileAt(2)->amountL()->text(), "RM500");
    // Three amounts came with one dollar value, so index 2 has none, and the tap neither selects
    // nor reports.
    row->tileAt(2)->tapAction();
    EXPECT_FALSE(row->tileAt(2)->selected());
    EXPECT_TRUE(reports.empty());
    // Without a dollar value the line ends after the local amount; no "=" and no zero take its
    // place.
    EXPECT_EQ(PXMQuickTopUpCL::conversionText(*quickRowMethod({"100", "200"}, {"21"}, false).amountList, 1), "200MYR");
    const auto none = makeRow(true);
    none->setModel(quickRowMethod({"100"}, {}, true));
    EXPECT_FALSE(none->tileAt(0)->selected()) << "not even as the automatic first choice";
    EXPECT_TRUE(reports.empty());
}

}  // namespace

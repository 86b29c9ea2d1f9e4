/*
 * Checks the rows of an order form, first the price view alone and then six rows together in one
 * table. The price view gets a quote and a side from its host, and reports back the order type and
 * side when the user changes them. The table test fills the rows with figures that fit one sample
 * quote, lets the table size them, and compares their texts with limits and amounts worked out
 * from that quote. It ends by drawing the form and reading a pixel.
 */
#include "../../KeyWindowTest.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketVW.h"
#include "Business/Quotation/VW/detail/PXMPriceView.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ask and bid differ by 0.00020, which is 20 ticks of 0.00001, the spread expected on the tile.
// The two rise types differ so that the ask must take the increase colour and the bid the decrease
// colour.
std::shared_ptr<PXMSymbolDTO> eurusd() {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    symbol->ask = "1.08520";
    symbol->bid = "1.08500";
    symbol->tickSize = "0.00001";
    symbol->askRiseType = 1;
    symbol->bidRiseType = 2;
    return symbol;
}

class PXMMarketVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The language is fixed so that texts do not depend on the machine's own setting; TearDown
        // lifts this again for the tests that follow.
        BundleEx::setLanguage("en");
        view_ = PXMMarketVW::create({0, 100, 375, 105});
        window->view()->addSubview(view_);
        window->layoutIfNeeded();
        // Set after creation and layout, so the list holds reports from the test's own steps.
        view_->setOnSideChangeBlock([this](bool pending, int64_t side) { reports_.emplace_back(pending, side); });
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    std::shared_ptr<PXMMarketVW> view_;
    std::vector<std::pair<bool, int64_t>> reports_;
};

TEST_F(PXMMarketVWTest, ShowsTheQuoteOnTheSideTilesWithTheSpread) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Side 1 selects the bid tile and side 0 the ask tile, so this quote must frame bView and
    // leave aView with the plain border.
    view_->updateSymbolAskAndBid(eurusd(), 1, std::nullopt);
    EXPECT_EQ(view_->bView()->priceLabel()->text(), "1.08500");
    EXPECT_EQ(view_->aView()->priceLabel()->text(), "1.08520");
    EXPECT_EQ(view_->aView()->priceLabel()->textColor(), theme.increasePriceColor);
    EXPECT_EQ(view_->bView()->priceLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_TRUE(view_->bView()->isSelected());
    EXPECT_EQ(view_->bView()->layer()->borderColor(), theme.mainColor);
    EXPECT_EQ(view_->aView()->layer()->borderColor(), theme.separatorColor);
    EXPECT_EQ(view_->mLabel()->text(), "20");
    EXPECT_FALSE(view_->mLabel()->isHidden());
    EXPECT_TRUE(reports_.empty()) << "a quote reports nothing";

    auto noTick = eurusd();
    // Without a tick size the spread cannot be counted in ticks, so its label is hidden instead of
    // keeping the 20 from the quote before.
    noTick->tickSize = std::nullopt;
    view_->updateSymbolAskAndBid(noTick, 0, std::nullopt);
    EXPECT_TRUE(view_->mLabel()->isHidden());
    EXPECT_TRUE(view_->aView()->isSelected());
}

TEST_F(PXMMarketVWTest, ReportsTheChosenTypeAndSide) {
    driver->tap(*view_->titleView());  // before any tile is chosen
    view_->updateSymbolAskAndBid(eurusd(), 1, std::nullopt);
    // Whatever the early tap on the title reported is dropped, so the counts below begin at zero.
    reports_.clear();
    driver->tap(*view_->aView());
    driver->tap(*view_->aView());
    // Tapping the tile that is already chosen reports again, so a host may get the same pair twice
    // in a row.
    EXPECT_EQ(reports_, (std::vector<std::pair<bool, int64_t>>{{false, 0}, {false, 0}}));
    EXPECT_FALSE(view_->bView()->isSelected());
    view_->setIsPending(true);
    EXPECT_EQ(view_->titleView()->selectedIndex(), 1);
    EXPECT_EQ(reports_.size(), 2u) << "the host's own change is not reported";
    view_->updateSymbolAskAndBid(eurusd(), 1, std::nullopt);
    EXPECT_TRUE(view_->bView()->isSelected()) << "a quote with side 1 selects Sell again";
    view_->categoryViewDidSelectItemAtIndex(*view_->titleView(), 0);
    // The first value is false because title 0 is not the pending type, and the side is 1 because
    // the last quote selected the bid tile.
    EXPECT_EQ(reports_.back(), (std::pair<bool, int64_t>{false, 1}));
}

// An order form's table holding every row, as the order forms lay them out.
class FormTable : public ui::TableViewDataSource {
public:
    explicit FormTable(std::vector<std::shared_ptr<ui::TableViewCell>> rows) : rows_(std::move(rows)) {}
    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(rows_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
        // Returns the prepared cells themselves, without reuse, so the test can read the very
        // cells that the table laid out.
        return rows_[static_cast<std::size_t>(indexPath.row)];
    }

private:
    std::vector<std::shared_ptr<ui::TableViewCell>> rows_;
};

class PXMOrderFormTableTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    template <class Cell>
    static std::shared_ptr<Cell> make() {
        return PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "row");
    }
};

TEST_F(PXMOrderFormTableTest, EveryRowFitsItsContentInOneFormTable) {
    const auto symbol = eurusd();
    auto price = make<PXMMarketPriceTVCL>();
    price->marketView()->updateSymbolAskAndBid(symbol, 0, symbol->tickSize);
    auto lots = make<PXMMarketLotTVCL>();
    // The figures given to the rows belong together: 0.1 lots and a size of 100000 come back in
    // the take-profit row's amount.
    lots->updateLots("0.10", "0.01", 2, "0.01", "40", {"0.01", "0.1", "0.5", "1"}, PXMMarketLotTVCL::kDepositShown);
    auto margin = make<PXMMarketMarginTVCL>();
    margin->updateMargin("217.04", "150.5");
    auto pending = make<PXMMarketHungPriceTVCL>();
    pending->limitView()->updateLatest("1.08520", "0.00001", "0.00050", 5);
    pending->limitView()->textField()->setText("1.08600");
    auto stopLoss = make<PXMMarketStopLossTVCL>();
    stopLoss->updateAsk(symbol->ask, symbol->bid, std::nullopt, 0, false, false, std::nullopt, "0.00050", "0.00001",
                        5, "0.1", "100000", "1", "217.04");
    auto takeProfit = make<PXMQuotationStopLossExpandTableViewCell>();
    takeProfit->setIsTakeProfit(true);
    takeProfit->updateAsk(symbol->ask, symbol->bid, std::nullopt, 0, true, false, "1.08750", "0.00050", "0.00001", 5,
                          "0.1", "100000", "1", "217.04");

    auto table = std::make_shared<ui::TableView>(window->bounds(), ui::TableViewStyle::plain);
    // Lets the content of a row decide its height; a fixed height would make the checks on the
    // frames below meaningless.
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    const auto source = std::make_shared<FormTable>(std::vector<std::shared_ptr<ui::TableViewCell>>{
        price, lots, margin, pending, stopLoss, takeProfit});
    table->setDataSource(source);
    window->view()->addSubview(table);
    window->layoutIfNeeded();
    window->layoutIfNeeded();

    // Each row is as tall as its content says, one under the other.
    const std::vector<std::shared_ptr<ui::TableViewCell>> rows{price, lots, margin, pending, stopLoss, takeProfit};
    // Follows the lower edge down the table: the first row must start at 0 and the next one where
    // the row before it ended, so a gap or an overlap fails.
    double bottom = 0;
    for (const auto& row : rows) {
        EXPECT_NEAR(row->frame().y(), bottom, 1e-6);
        EXPECT_GT(row->frame().height(), 44);
        bottom = row->frame().maxY();
    }
    // For a buy the limit counts from the bid, 1.08500 + 0.00050 = 1.08550. Counting from the ask
    // would give 1.08570.
    EXPECT_EQ(takeProfit->nameLabel()->text(), BundleEx::localized("Deal_TakeProfit") + " >= 1.08550");
    // The profit counts from the ask, the price a buy opens at: (1.08750 - 1.08520) * 0.1 * 100000
    // = 23.
    EXPECT_EQ(takeProfit->amountField()->text(), "$23.00");
    EXPECT_EQ(margin->marginLabel()->text(), "$217.04");
    // A pending price must keep 0.00050 away from the latest price on either side: 1.08520 -
    // 0.00050 = 1.08470 and 1.08520 + 0.00050 = 1.08570.
    EXPECT_EQ(pending->limitView()->infoLabel()->text(),
              BundleEx::localized("Common_Price") + "(<=1.08470 " + BundleEx::localized("or") + " >=1.08570)");

    // The picture goes to the cache folder if the variable is set and to the test's temporary
    // folder otherwise. The path copies the string within the same statement, before the temporary
    // is gone.
    const char* home = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path file =
        std::filesystem::path(home ? home : ::testing::TempDir().c_str()) / "order-form-rows.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(ui::Renderer::writePng(*window->view(), file));
    // The chosen Buy tile is framed in the main colour on the picture too.
    const auto picture = ui::Renderer::snapshot(*window->view(), 1);
    const ui::Rect buy = price->marketView()->aView()->convertRectTo(price->marketView()->aView()->bounds(), nullptr);
    // The middle of the top edge lies on the border and well away from the corners.
    const auto edge = picture->colorAtPixel(static_cast<int>(buy.midX()), static_cast<int>(buy.minY()));
    // The lookup may come back empty, so it is tested before the colour is read from it.
    ASSERT_TRUE(edge);
    EXPECT_EQ(*edge, PXMThemeManager::sharedManager().mainColor);
}

}  // namespace

/*
 * Draws the quotation row styles with five sample symbols, writes the window to a PNG and checks
 * that the picture reads back and that codes, prices and positions show whole. oneStyle builds the
 * rows of a list style, with the position variant for the held symbol, while the grid test packs
 * its cards itself. Both hand pairs of view and height to snapshot, which stacks them, lets the
 * flashes end and does the checks. Positions and symbol list are shared state, set in SetUp before
 * a row is bound.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLinePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "QuotationRowFixture.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TemporaryFolder.h"
#include "src_ui/ShownTexts.h"

#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Accounts = PXMMetaTraderACTManagerTestAccess;
using Access = PXMCommonSymbolListManagerTestAccess;

// Each row style drawn with a few symbols (a rise, a fall, a closed market,
// a share with chips and one with positions) into a PNG file beside the test,
// for a person to look at.
class QuotationRowsSnapshotTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        window->view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
        Access::setList({Access::record("TSLA", "SHARE", "Hot", "5"), Access::record("0700", "SHARE_HK", "HK", "1")});
        auto held = std::make_shared<PXMMetaTraderPositionDTO>();
        held->symbol = "XAUUSD";
        held->direction = "BUY";
        held->volume = "0.10";
        held->profit = "125.4";
        held->orderId = 1;
        // A copy of the first position, so symbol and volume stay equal and only side, profit and
        // id differ. Both lines then read "XAUUSD 0.10 Lots", which snapshot counts.
        auto sold = std::make_shared<PXMMetaTraderPositionDTO>(*held);
        sold->direction = "SELL";
        sold->profit = "-30.25";
        sold->orderId = 2;
        Accounts::setPositions(PXMMetaTraderACTManager::PositionList{held, sold});
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the positions first, then the base fixture, which
        // also clears the symbol list.
        Accounts::setPositions(std::nullopt);
        QuotationRowFixture::TearDown();
    }

    // A symbol with a wave of recent closes, its last quote moving from before to bid.
    static std::shared_ptr<PXMSymbolDTO> sample(const char* code, const char* before, const char* bid, int phase,
                                                bool open = true) {
        auto s = symbol(code, before, bid, open);
        s->selectKlineCache = nlohmann::ordered_json::array();
        for (int i = 0; i < 40; ++i) {
            // A slow sine on a gentle climb; the phase shifts it, so the symbols get different
            // curves. With phase 0 the first close is 1.1 and the last is 1.1 + 0.002 * sin(7.8) +
            // 0.0039, about 1.1059.
            const double close = 1.1 + 0.002 * std::sin((i + phase) / 5.0) + 0.0001 * i;
            // The inner braces make one JSON object a point, with the close as text and the time
            // as a plain counter.
            s->selectKlineCache.push_back({{"c", std::to_string(close)}, {"t", i}});
        }
        s->u_unFold = true;
        return s;
    }
    static std::vector<std::shared_ptr<PXMSymbolDTO>> samples() {
        // TSLA's last quote rises from 1.09000 to 1.09900 but stays under the fixture's yc of
        // 1.10000, so its last move and its change over yc have opposite signs.
        return {sample("EURUSD", "1.10000", "1.10550", 0), sample("GBPUSD", "1.10100", "1.09000", 7),
                sample("USDJPY", "1.10000", "1.10200", 3, false), sample("TSLA", "1.09000", "1.09900", 11),
                sample("XAUUSD", "1.10000", "1.10300", 5)};
    }

    // Stacks the rows from the top, writes the PNG and checks that every
    // symbol shows its code and last price whole, and the held symbol its
    // two positions with their profits.
    void snapshot(const std::vector<std::pair<std::shared_ptr<ui::View>, double>>& rows, const std::string& name,
                  bool showsPositions = true) {
        SCOPED_TRACE(name);
        double top = 0;
        for (const auto& [row, height] : rows) {
            // With the custom columns the tops are 0, 69, 138, 207 and 276, and the last row, 179
            // high, ends at 455 of the window's 812.
            row->setFrame(ui::Rect(0, top, 375, height));
            window->view()->addSubview(row);
            top += height;
        }
        window->layoutIfNeeded();
        advance(600);  // flashes over
        const TemporaryFolder folder;
        const auto file = folder.path() / name;
        // The scale of 2 has to match the one given to fromData below: 750 by 1624 pixels then
        // read back as the window's 375 by 812 points.
        ASSERT_TRUE(window->writePng(file, 2));
        std::ifstream png(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        const auto picture = ui::Image::fromData(bytes, 2);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), (ui::Size{375, 812}));
        // The samples are built afresh here. That works because only their codes and bids are
        // used, which are the same on every call.
        for (const auto& s : samples()) {
            EXPECT_TRUE(showsWhole(s->symbolCode.value_or("?")));
            // The text is a pattern: a style may put "Bid" and a line break before the price in
            // the same label, or show the price alone.
            EXPECT_TRUE(showsWhole("(Bid\n)?" + s->bid.value_or("?")));
        }
        if (showsPositions) {
            expectShownWhole({"Positions(2)", "$125.40", "-$30.25"});
            EXPECT_EQ(shownElements(host::FlowSelector("XAUUSD 0.10 Lots")).size(), 2u) << "one line a position";
        }
    }
};

template <class Row>
std::shared_ptr<Row> make() {
    return PXMBaseTVCL::create<Row>(ui::TableViewCellStyle::standard, "");
}

template <class Row, class PositionRow>
std::vector<std::pair<std::shared_ptr<ui::View>, double>> oneStyle(
    const std::vector<std::shared_ptr<PXMSymbolDTO>>& symbols) {
    std::vector<std::pair<std::shared_ptr<ui::View>, double>> rows;
    for (const auto& s : symbols) {
        // Only the symbol that SetUp gives positions to gets the position row. Its height is asked
        // for two unfolded positions, which has to agree with the two set there and with u_unFold
        // in sample.
        if (s->symbolCode == "XAUUSD") {
            auto row = make<PositionRow>();
            row->setSymbolModel(s);
            rows.emplace_back(row, PositionRow::rowHeightWithPositionCount(2, true));
        } else {
            auto row = make<Row>();
            row->setSymbolModel(s);
            rows.emplace_back(row, Row::tableViewRowHeight());
        }
    }
    return rows;
}

TEST_F(QuotationRowsSnapshotTest, CustomColumns) {
    snapshot(oneStyle<PXMSymbolListTVCL, PXMSymbolListPositionTVCL>(samples()), "quotation_rows_columns.png");
}

TEST_F(QuotationRowsSnapshotTest, CustomColumnsWithDescriptions) {
    // Changed before the rows are built and bound, so they are drawn with these settings from the
    // start. The base fixture puts the preferences back.
    auto& settings = PXMMarketPreferencesManager::shared();
    settings.showDesc = true;
    settings.showUpdateTime = false;
    settings.showColor = false;
    snapshot(oneStyle<PXMSymbolListTVCL, PXMSymbolListPositionTVCL>(samples()), "quotation_rows_columns_desc.png");
}

TEST_F(QuotationRowsSnapshotTest, Change) {
    snapshot(oneStyle<PXMSymbolListStyleChangeCL, PXMSymbolListStyleChangePositionCL>(samples()),
             "quotation_rows_change.png");
}

TEST_F(QuotationRowsSnapshotTest, TrendLine) {
    snapshot(oneStyle<PXMSymbolListStyleLineCL, PXMSymbolListStyleLinePositionCL>(samples()),
             "quotation_rows_line.png");
}

TEST_F(QuotationRowsSnapshotTest, Grid) {
    const auto symbols = samples();
    std::vector<std::pair<std::shared_ptr<ui::View>, double>> rows;
    // Cuts the symbols into runs of kCardsPerRow. The min below keeps the last run inside the list
    // when the count does not divide evenly.
    for (std::size_t first = 0; first < symbols.size(); first += PXMSymbolListStyleGridCL::kCardsPerRow) {
        auto row = make<PXMSymbolListStyleGridCL>();
        const auto last = std::min(symbols.size(), first + PXMSymbolListStyleGridCL::kCardsPerRow);
        row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList(symbols.begin() + first, symbols.begin() + last));
        rows.emplace_back(row, PXMSymbolListStyleGridCL::tableViewRowHeight());
    }
    // The last argument switches the position checks off, as these cards have no position variant
    // here.
    snapshot(rows, "quotation_rows_grid.png", false);
}

}  // namespace

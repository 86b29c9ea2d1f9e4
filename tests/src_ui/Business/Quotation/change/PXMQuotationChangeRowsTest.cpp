/*
 * Tests the parts that the symbol changing list is built from: the row with its price, day change
 * and star, the column titles and the category chip. Row tests work on the market manager's own
 * records, so a quote frame or a watchlist change made in the manager can be followed through to
 * the labels. Colours are compared with the current theme. The star tests set the watchlist
 * without announcing it, and so separate what the manager holds from what the row has been told.
 */
#include "ChangeSymbolFixture.h"

#include "Business/Quotation/VW/detail/change/PXMMarketChangeCategoryCL.h"
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeCell.h"
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeSectionHeader.h"
#include "core/NotificationCenter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

namespace {

enum class Tint { title, rise, fall };

// Colours are read from the theme at the time of the call. The title case leaves the switch and
// shares the final return, so there is a result on each path.
ui::Color colorOf(Tint tint) {
    const auto& theme = PXMThemeManager::sharedManager();
    switch (tint) {
        case Tint::rise: return theme.increasePriceColor;
        case Tint::fall: return theme.decreasePriceColor;
        case Tint::title: break;
    }
    return theme.titleColor;
}

class PXMQuotationChangeRowsTest : public ChangeSymbolFixture {
protected:
    void SetUp() override {
        ChangeSymbolFixture::SetUp();
        // The row stands alone in the window, without a table, at the height it asks for. Tests
        // therefore bind it through setModel() themselves.
        row = PXMBaseTVCL::create<PXMQuotationChangeCell>(ui::TableViewCellStyle::standard, "");
        row->setFrame(ui::Rect(0, 0, 320, PXMQuotationChangeCell::tableViewRowHeight()));
        window->view()->addSubview(row);
    }
    // The manager's own record of the code, at a bid that moved from before to bid.
    static std::shared_ptr<PXMSymbolDTO> record(const std::string& code, const std::string& before,
                                                const std::string& bid, std::optional<std::string> yc,
                                                int64_t scale = 4) {
        // For a listed code this changes the record that the manager and incoming quotes use too.
        // For a code that no category lists, a separate record is made, which the manager does not
        // know.
        auto symbol = PXMMarketManager::sharedInstance().filterSymbolsWithSymbolCode(code);
        if (!symbol) symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = code;
        symbol->priceScale = scale;
        symbol->yc = std::move(yc);
        // The manager's record comes back from the case before: no mark yet.
        symbol->bidRiseType = 0;
        symbol->askRiseType = 0;
        // Both sides start at the old price, and syncAsk() then moves them to the new one, which
        // sets the rise or fall mark. From 1.0800 to 1.0900 is a rise. With equal prices the marks
        // stay at the 0 set above, and the price keeps the title colour.
        symbol->bid = before;
        symbol->ask = before;
        symbol->syncAsk(bid, bid);
        return symbol;
    }

    std::shared_ptr<PXMQuotationChangeCell> row;
};

TEST_F(PXMQuotationChangeRowsTest, RowShowsCodeBidAndDayChangeInTheirColours) {
    struct Case {
        const char* name;
        const char* before;
        const char* bid;
        std::optional<std::string> yc;
        const char* change;
        Tint priceTint;
        Tint changeTint;
    };
    // The two colours have different bases: the price is compared with the bid before it, the
    // change with yc. In the third case the bid rises from 1.0800 to 1.0900, but (1.0900 - 1.1000)
    // / 1.1000 is -0.91%, so one is a rise and the other a fall.
    const Case cases[] = {
        {"rise over the close", "1.1000", "1.1100", "1.1000", "0.91%", Tint::rise, Tint::rise},
        {"fall under the close", "1.1000", "1.0900", "1.1000", "-0.91%", Tint::fall, Tint::fall},
        {"rising bid still under the close", "1.0800", "1.0900", "1.1000", "-0.91%", Tint::rise, Tint::fall},
        {"no previous close", "1.1000", "1.1000", std::nullopt, "0%", Tint::title, Tint::title},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->setModel(record("GBPUSD", c.before, c.bid, c.yc));
        EXPECT_EQ(row->titleLabel()->text(), "GBPUSD");
        EXPECT_EQ(row->priceLabel()->text(), c.bid) << "the bid text as it came";
        EXPECT_EQ(row->priceLabel()->textColor(), colorOf(c.priceTint));
        EXPECT_EQ(row->chgLabel()->text(), c.change);
        EXPECT_EQ(row->chgLabel()->textColor(), colorOf(c.changeTint));
    }
}

TEST_F(PXMQuotationChangeRowsTest, NoRecordLeavesTheRowAsItWas) {
    row->setModel(record("GBPUSD", "1.2000", "1.2100", "1.2000"));
    // A null model is ignored, not shown as an empty row, so the earlier texts must still be
    // there.
    row->setModel(nullptr);
    EXPECT_EQ(row->titleLabel()->text(), "GBPUSD");
    EXPECT_EQ(row->priceLabel()->text(), "1.2100");
}

TEST_F(PXMQuotationChangeRowsTest, QuotesOfItsOwnSymbolOnlyRedrawTheRow) {
    row->setModel(record("EURUSD", "1.1000", "1.1000", "1.1000"));
    // EURUSDX begins with the row's own code, so this fails if codes are compared by their
    // beginning instead of as a whole.
    quote("EURUSDX", "1.2002", "1.2000");
    quote("GBPUSD", "1.3002", "1.3000");
    EXPECT_EQ(row->priceLabel()->text(), "1.1000");
    // A bid equal to the close reads "0.00%", whereas a record without a close reads "0%".
    EXPECT_EQ(row->chgLabel()->text(), "0.00%");

    // The star is read from the manager again at the redraw.
    PXMMarketManagerTestAccess::setWatchList(
        PXMMarketManager::SymbolList{PXMMarketManager::sharedInstance().filterSymbolsWithSymbolCode("EURUSD")});
    quote("EURUSD", "1.1102", "1.1100");
    EXPECT_EQ(row->priceLabel()->text(), "1.1100");
    EXPECT_EQ(row->priceLabel()->textColor(), colorOf(Tint::rise));
    EXPECT_EQ(row->chgLabel()->text(), "0.91%");
    EXPECT_TRUE(row->watchButton()->isSelected());

    // A frame whose prices are no numbers reaches neither the row nor its record.
    quote("EURUSD", "1.1204", "abc");
    // One bad side is enough to drop the frame. The bid 1.1200 is a number here, but the empty ask
    // keeps it from being taken, so both stored prices stay as they were.
    quote("EURUSD", "", "1.1200");
    EXPECT_EQ(row->priceLabel()->text(), "1.1100");
    EXPECT_EQ(row->model()->bid, "1.1100");
    EXPECT_EQ(row->model()->ask, "1.1102");
}

// The star turns at the tap and then shows what the list holds once the
// manager has answered; these taps need no upload, so the answer comes at once.
TEST_F(PXMQuotationChangeRowsTest, TheStarShowsWhatTheListHoldsOnceTheManagerAnswers) {
    struct Case {
        const char* name;
        const char* code;
        bool listLoaded;
        bool watchedBehindTheRow;  // put on the list after the row was drawn, untold
        bool watchedAfter;
    };
    const Case cases[] = {
        {"a symbol no category lists", "NZDUSD", true, false, false},
        {"the list not loaded yet", "GBPUSD", false, false, false},
        {"watched already", "GBPUSD", true, true, true},
    };
    auto& manager = PXMMarketManager::sharedInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto euro = manager.filterSymbolsWithSymbolCode("EURUSD");
        // An empty optional means that the list is not loaded, which differs from a loaded list
        // without the symbol. Either way the tested code is not on it, so the star starts off.
        PXMMarketManagerTestAccess::setWatchList(
            c.listLoaded ? std::optional(PXMMarketManager::SymbolList{euro}) : std::nullopt);
        row->setModel(record(c.code, "1.2000", "1.2000", "1.2000"));
        ASSERT_FALSE(row->watchButton()->isSelected());
        if (c.watchedBehindTheRow) {
            // The list changes without a notification, so the row still shows an empty star for a
            // symbol that is already watched. The tap then asks to add it again.
            PXMMarketManagerTestAccess::setWatchList(
                PXMMarketManager::SymbolList{euro, manager.filterSymbolsWithSymbolCode(c.code)});
        }
        int changes = 0;
        // The observer is added after the lists are set up, so it counts only what is announced
        // from the tap on.
        const auto token = core::NotificationCenter::defaultCenter().addObserver(
            PXMMarketManager::kWatchListChangedNotification, nullptr, [&changes](const core::Notification&) { ++changes; });
        row->watchButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        EXPECT_EQ(changes, 0) << "the list did not change";
        EXPECT_EQ(row->watchButton()->isSelected(), c.watchedAfter);
        EXPECT_EQ(row->watchButton()->currentImage(),
                  ui::Image::named(c.watchedAfter ? "icon_minus_star" : "icon_add_star"));
    }
}

TEST_F(PXMQuotationChangeRowsTest, TheStarFollowsAWatchlistChangeMadeElsewhere) {
    row->setModel(record("GBPUSD", "1.2000", "1.2000", "1.2000"));
    ASSERT_FALSE(row->watchButton()->isSelected());
    PXMMarketManagerTestAccess::setWatchList(
        PXMMarketManager::SymbolList{PXMMarketManager::sharedInstance().filterSymbolsWithSymbolCode("GBPUSD")});
    // Setting the list through the test access leaves the row unaware. The notification alone,
    // without a new setModel() call, must make it read the list again.
    core::NotificationCenter::defaultCenter().post(PXMMarketManager::kWatchListChangedNotification);
    EXPECT_TRUE(row->watchButton()->isSelected());
    EXPECT_EQ(row->watchButton()->currentImage(), ui::Image::named("icon_minus_star"));
}

TEST_F(PXMQuotationChangeRowsTest, ColumnTitlesReadProductAndPriceSlashChange) {
    const auto header = PXMBaseTableViewHFVW::create<PXMQuotationChangeSectionHeader>("");
    EXPECT_EQ(header->leftLabel()->text(), "Symbol");
    EXPECT_EQ(header->rightLabel()->text(), "Price/Chg%");
    EXPECT_EQ(PXMQuotationChangeSectionHeader::tableViewHeaderFooterViewHeight(), 24);
}

TEST_F(PXMQuotationChangeRowsTest, CategoryChipShowsTheCountOnlyWhenSelected) {
    struct Case {
        bool selected;
        bool counted;
        const char* title;
        bool dotShown;
    };
    const Case cases[] = {
        {true, true, "Forex(12)", true},
        {false, true, "Forex", false},
        {true, false, "Forex", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto chip = PXMBaseCVCL::create<PXMMarketChangeCategoryCL>();
        // Twelve copies of one code are enough, since the chip shows only how many entries there
        // are.
        auto model = category("Forex", std::vector<std::string>(12, "EURUSD"));
        model->selectFlag = c.selected;
        // setModel() adds the count to a selected chip, while setNormalModel() leaves it out even
        // then. The dot and the text colour follow the selection in both.
        if (c.counted) {
            chip->setModel(model);
        } else {
            chip->setNormalModel(model);
        }
        EXPECT_EQ(chip->titleL()->text(), c.title);
        EXPECT_EQ(!chip->dotView()->isHidden(), c.dotShown);
        EXPECT_EQ(chip->titleL()->textColor(), c.selected ? PXMThemeManager::sharedManager().titleColor
                                                          : PXMThemeManager::sharedManager().subtitleColor);
    }
    const auto forex = category("Forex", {});
    const ui::Size normal = PXMMarketChangeCategoryCL::calculateNormalSizeWithModel(*forex);
    const ui::Size counted = PXMMarketChangeCategoryCL::calculateSizeWithModel(*forex);
    EXPECT_EQ(normal.height, 24);
    EXPECT_EQ(counted.height, 24);
    EXPECT_GT(normal.width, 1) << "the name is measured";
    // The category is empty, yet the counted size is still 24 wider, so the extra width does not
    // depend on there being symbols.
    EXPECT_DOUBLE_EQ(counted.width - normal.width, 24);
}

}  // namespace

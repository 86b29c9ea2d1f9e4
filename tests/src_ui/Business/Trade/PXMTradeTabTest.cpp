/*
 * Drives the position list, the capital card, the stop-level sheet, the route types and the unread
 * state of closed positions. Records are built in code from one EURUSD buy and altered by each
 * test. A list or cell keeps the shared record it was given, so tests change that record in place
 * and then announce the change; the result is often compared with a fresh cell bound to a copy.
 * Account state goes into the shared account manager through Access, and the masking choice into
 * the user defaults, which is why the fixture resets both. Layout must run before a row's cell is
 * fetched.
 */
#include "../Base/PopupScreenFixture.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/Trade/VW/Capital/PXMMetaTraderCapitalCDVW.h"
#include "Business/Trade/VW/Position/PXMPositionListProtectCell.h"
#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Business/Trade/VW/Position/PXMPositionListWithTipAndProtectionCell.h"
#include "Business/Trade/VW/Position/PXMPositionListWithTipCell.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Access = PXMMetaTraderACTManagerTestAccess;
using PositionList = PXMMetaTraderACTManager::PositionList;

// Builds an open EURUSD buy whose figures agree with one another at a contract size of 100000:
// (1.08456 - 1.08210) x 0.1 x 100000 = 24.6. The contract size and exchange rates themselves are
// not set, so a test that feeds quotes fills them in first. Stop levels are not set either, which
// makes the row show "--" for them.
std::shared_ptr<PXMMetaTraderPositionDTO> position(int64_t orderId, bool publish, bool protectedMark) {
    auto record = std::make_shared<PXMMetaTraderPositionDTO>();
    record->orderId = orderId;
    record->symbol = "EURUSD";
    record->direction = "BUY";
    record->volume = "0.1";
    record->openPrice = "1.08210";
    record->currentPrice = "1.08456";
    record->profit = "24.6";
    record->margin = "108.21";
    record->tradeOpen = true;
    record->publishOrderFlag = publish;
    if (protectedMark) {
        PXMTradeMarkDTO mark;
        mark.markType = PXMTradeMarkDTO::kLossProtection;
        mark.markTitle = "Protected";
        record->u_mark = mark;
    }
    return record;
}

class PXMTradeTabTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        // The stored choice is read before it is overwritten, so that TearDown can put it back.
        // Starting unmasked keeps amounts readable whatever an earlier run stored.
        maskedBefore_ = core::UserDefaults::standard().boolForKey(PXMMetaTraderCapitalCDVW::kAmountSecurityKey);
        core::UserDefaults::standard().setBool(false, PXMMetaTraderCapitalCDVW::kAmountSecurityKey);
    }
    void TearDown() override {
        core::UserDefaults::standard().setBool(maskedBefore_, PXMMetaTraderCapitalCDVW::kAmountSecurityKey);
        // Accounts, positions and capital set through Access belong to the shared manager and not
        // to the fixture, so they are dropped here instead of reaching the next test.
        Access::forget();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    bool maskedBefore_ = false;
};

// The row class and height follow the publish flag and the loss-protection
// mark: a position a master may publish carries the publish strip.
TEST_F(PXMTradeTabTest, RowVariantByPublishFlagAndProtection) {
    struct Case {
        bool publish;
        bool protectedMark;
        double height;
        bool tip;
        bool badge;
    };
    // The two extras add up independently: the badge takes 30 and the publish strip 34, so the
    // plain 168 becomes 198, 202, or 168 + 30 + 34 = 232 with both. A change to one height
    // therefore touches two cases.
    const Case cases[] = {
        {false, false, 168, false, false},
        {false, true, 198, false, true},
        {true, false, 202, true, false},
        {true, true, 232, true, true},
    };
    auto list = PXMPositionListView::create();
    // The four rows need 168 + 198 + 202 + 232 = 800, so at 1200 they all fit and each has a cell
    // to inspect. A shorter list would leave the last ones without.
    list->setFrame({0, 0, 375, 1200});
    root->view()->addSubview(list);
    PositionList positions;
    for (const auto& each : cases) positions.push_back(position(100 + positions.size(), each.publish, each.protectedMark));
    list->onMTAccountManagerPositionListChanged(positions);
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& each = cases[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(PXMPositionListView::rowHeightFor(*positions[row]), each.height);
        const auto cell = list->tableView()->cellForRowAtIndexPath({0, static_cast<int>(row)});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->frame().height(), each.height);
        // The last case expects the cast to succeed for a row with both extras too, so the
        // combined cell has to remain a kind of PXMPositionListWithTipCell.
        EXPECT_EQ(std::dynamic_pointer_cast<PXMPositionListWithTipCell>(cell) != nullptr, each.tip);
        // Two casts are needed because the badge may come from the badge-only cell or from the
        // combined one.
        const bool badge = std::dynamic_pointer_cast<PXMPositionListProtectCell>(cell) ||
                           std::dynamic_pointer_cast<PXMPositionListWithTipAndProtectionCell>(cell);
        EXPECT_EQ(badge, each.badge);
    }
    ASSERT_TRUE(isShown("EURUSD 0.1 " + BundleEx::localized("Deal_Lot"))) << "the rows are on screen";
    EXPECT_TRUE(isShown(BundleEx::localized("Position_Publish_Order_Tip"))) << "the publish strip shows";
}

// Profit colour by sign (0 counts as a gain), the rate over the margin, and
// "--" for absent levels; a reused row keeps nothing of its earlier position.
TEST_F(PXMTradeTabTest, RowRendersProfitColourRateAndLevels) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* profit;
        const char* margin;
        bool gain;
        const char* rate;
    };
    // The rate is profit over margin times 100, with halves rounded away from zero: -0.01 / 200 is
    // -0.005 %, shown as -0.01%. For -0.004 it is -0.002 %, which rounds to zero and so takes the
    // plus sign and the gain colour. A zero or empty margin, or an empty profit, gives an empty
    // rate, still in the gain colour.
    const Case cases[] = {
        {"-0.01", "200", false, "-0.01%"},
        {"0", "200", true, "+0.00%"},
        // A loss too small to show reads $0.00, as a zero does.
        {"-0.004", "200", true, "+0.00%"},
        {"0.01", "200", true, "+0.01%"},
        {"25", "200", true, "+12.50%"},
        {"25", "0", true, ""},
        {"25", "", true, ""},
        {"", "200", true, ""},
    };
    auto cell = PXMBaseTVCL::create<PXMPositionListTVCL>(ui::TableViewCellStyle::standard, "row");
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.profit) + " / " + each.margin);
        auto record = position(1, false, false);
        record->profit = each.profit;
        record->margin = each.margin;
        cell->setPositionModel(record);
        const ui::Color expected = each.gain ? theme.increasePriceColor : theme.decreasePriceColor;
        EXPECT_EQ(cell->profitLabel()->textColor(), expected);
        EXPECT_EQ(cell->profitPercentLabel()->textColor(), expected);
        EXPECT_EQ(cell->profitPercentLabel()->text(), each.rate);
        // An empty profit is left out of the sign check: it shows "--", which starts with a minus
        // although the row counts as a gain.
        if (*each.profit) EXPECT_EQ(cell->profitLabel()->text().starts_with('-'), !each.gain) << cell->profitLabel()->text();
    }
    // Figures the server left out show as "--".
    auto bare = position(2, false, false);
    bare->profit = "";
    bare->openPrice = "";
    bare->volume = "";
    cell->setPositionModel(bare);
    EXPECT_EQ(cell->profitLabel()->text(), "--");
    EXPECT_TRUE(cell->priceLabel()->text().starts_with("-- ")) << cell->priceLabel()->text();
    EXPECT_EQ(cell->titleLabel()->text(), "EURUSD -- " + BundleEx::localized("Deal_Lot"));
    EXPECT_EQ(cell->slLabel()->text(), BundleEx::localized("Position_SL") + ": --");
    EXPECT_EQ(cell->tpLabel()->text(), BundleEx::localized("Position_TP") + ": --");
    auto levels = position(3, false, false);
    // Only the stop loss is set, on the cell that has just shown "--" for it, so the placeholder
    // must give way on the next bind.
    levels->sl = "1.07500";
    cell->setPositionModel(levels);
    EXPECT_EQ(cell->slLabel()->text(), BundleEx::localized("Position_SL") + ": 1.07500");
}

// The row's profit rate is worked out in decimals without writing the ratio
// out: it must read as the ratio's text times 100 at two places reads, for
// halves either way, long quotients, signs and amounts far apart.
TEST(PXMPositionListRowTest, ProfitRateEqualsTheRatioTextTimesAHundred) {
    const char* profits[] = {"0", "0.01", "-0.01", "0.005", "-0.015", "24.6", "-24.6", "1",
                             "2", "-2", "123456789.123", "0.000001", "-99999.99"};
    // Together with the profits this makes 104 pairs: 0.01 / 200 lands on a half at two places, 1
    // / 3 and 1 / 7 never end, and 123456789.123 / 0.0001 is very large. Zero margins have no
    // ratio to compare with and are checked after the loops.
    const char* margins[] = {"200", "108.21", "3", "7", "0.03", "1", "0.0001", "123456.789"};
    for (const char* profit : profits) {
        for (const char* margin : margins) {
            SCOPED_TRACE(std::string(profit) + " / " + margin);
            // The reference takes two steps, and only the second is given a number of places.
            // Rounding the ratio as well could move a half and change the last digit.
            const auto ratio =
                calculateTwoPriceOperationWithType(PXMPriceOperationType::Divide, std::string(profit), std::string(margin));
            const auto percent = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, ratio,
                                                                    std::string("100"), 2);
            ASSERT_TRUE(percent);
            EXPECT_EQ(PXMPositionListTVCL::profitPercentText(profit, margin), addSymbol(*percent) + "%");
        }
    }
    EXPECT_EQ(PXMPositionListTVCL::profitPercentText("2", "3"), "+66.67%");
    EXPECT_EQ(PXMPositionListTVCL::profitPercentText("-0.015", "3"), "-0.50%");
    // A margin that is zero in value gives no rate, however many zeros it is written with. The
    // next check shows that exponent notation is not read as a number: "1e3" gives an empty text
    // rather than a rate for 1000.
    EXPECT_EQ(PXMPositionListTVCL::profitPercentText("1", "0.000"), "");
    EXPECT_EQ(PXMPositionListTVCL::profitPercentText("1e3", "3"), "");
}

// A re-priced position renders its visible row in place; another record,
// even of the same order, changes nothing.
TEST_F(PXMTradeTabTest, RepricedPositionUpdatesOnlyItsOwnRow) {
    auto list = PXMPositionListView::create();
    list->setFrame({0, 0, 375, 800});
    root->view()->addSubview(list);
    const auto shown = position(7, false, false);
    list->onMTAccountManagerPositionListChanged(PositionList{shown});
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    const auto cell = std::dynamic_pointer_cast<PXMPositionListTVCL>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    // Same order id, different object: a row is matched by the identity of its record and not by
    // the id. Code that announces a new price must therefore pass the very record the list was
    // given.
    auto stranger = position(7, false, false);
    stranger->profit = "-99";
    list->onMTAccountManagerPositionsChanged(PositionList{stranger});
    EXPECT_EQ(cell->positionModel(), shown);
    EXPECT_NE(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("-99")));
    // The list holds this same object, so the change is already in its record; the call below only
    // makes the row read it again.
    shown->profit = "-12.5";
    list->onMTAccountManagerPositionsChanged(PositionList{shown});
    EXPECT_EQ(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("-12.5")));
}

// A re-priced position finds its own row in a list of several, and a new
// list forgets the rows of the positions it no longer holds.
TEST_F(PXMTradeTabTest, RepricedPositionFindsItsRowInTheCurrentList) {
    auto list = PXMPositionListView::create();
    list->setFrame({0, 0, 375, 800});
    root->view()->addSubview(list);
    const auto first = position(1, false, false);
    const auto second = position(2, false, false);
    list->onMTAccountManagerPositionListChanged(PositionList{first, second});
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    const auto rowCell = [&list](int row) {
        return std::dynamic_pointer_cast<PXMPositionListTVCL>(list->tableView()->cellForRowAtIndexPath({0, row}));
    };
    ASSERT_TRUE(rowCell(1));
    second->profit = "-7.25";
    list->onMTAccountManagerPositionsChanged(PositionList{second});
    EXPECT_EQ(rowCell(1)->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("-7.25")));
    EXPECT_EQ(rowCell(0)->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("24.6")));

    list->onMTAccountManagerPositionListChanged(PositionList{second});
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    // The first position used to sit in row 0, which now belongs to the second. If the list still
    // remembered the old row, -99 would be written over the second position's profit.
    first->profit = "-99";
    list->onMTAccountManagerPositionsChanged(PositionList{first});
    ASSERT_TRUE(rowCell(0));
    EXPECT_EQ(rowCell(0)->positionModel(), second);
    EXPECT_EQ(rowCell(0)->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("-7.25")));
}

// A quote frame through the trading-account service renders the visible
// rows of its symbol's positions as a full bind of the same record would,
// frame after frame; the rows of other symbols and the positions off screen
// keep what they showed.
TEST_F(PXMTradeTabTest, AQuoteThroughTheServiceRendersTheVisibleRowsOfItsSymbol) {
    PositionList positions;
    // Odd rows are GBPUSD and even rows EURUSD, which the checks below rely on when they tell
    // symbols by row parity. The side changes every two rows, so each symbol has both: row 0 is a
    // EURUSD buy and row 2 a EURUSD sell.
    for (int i = 0; i < 40; ++i) {
        auto record = position(i + 1, false, false);
        record->symbol = i % 2 ? "GBPUSD" : "EURUSD";
        record->direction = i % 4 < 2 ? "BUY" : "SELL";
        record->contractSize = "100000";
        record->profitAskExchangeRate = "1.0004";
        record->profitBidExchangeRate = "0.9996";
        positions.push_back(record);
    }
    // The service and the list are given the same record objects, so a price the service writes
    // into a record is the one the row reads.
    Access::setPositions(positions);
    auto list = PXMPositionListView::create();
    list->setFrame({0, 0, 375, 800});
    root->view()->addSubview(list);
    list->onMTAccountManagerPositionListChanged(positions);
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    const auto visible = list->tableView()->indexPathsForVisibleRows();
    // With three visible rows the EURUSD buy, the GBPUSD row and the EURUSD sell are all covered.
    // Fewer visible rows than positions means that some records are repriced while they have no
    // cell.
    ASSERT_GE(visible.size(), 3u);
    ASSERT_LT(visible.size(), positions.size());
    const auto cellAt = [&list](const ui::IndexPath& indexPath) {
        return std::dynamic_pointer_cast<PXMPositionListTVCL>(list->tableView()->cellForRowAtIndexPath(indexPath));
    };
    // Taken before the first quote. One text serves all GBPUSD rows because they start from the
    // same profit.
    const std::string otherProfit = cellAt({0, 1})->profitLabel()->text();
    const std::pair<const char*, const char*> frames[] = {
        {"1.08470", "1.08467"}, {"1.08100", "1.08098"}, {"1.08212", "1.08210"}, {"1.09000", "1.08990"}};
    for (const auto& [ask, bid] : frames) {
        SCOPED_TRACE(std::string(ask) + "/" + bid);
        PXMLatestMarketDTO quote;
        quote.s = "EURUSD";
        quote.a = ask;
        quote.b = bid;
        PXMMetaTraderACTManager::shardManager().socket_onReceivedLatestQuotation(quote);
        // Work queued on the main run loop is carried out before the rows are read, so an update
        // posted there is not missed.
        core::RunLoop::main().drain();
        for (const ui::IndexPath& indexPath : visible) {
            const auto cell = cellAt(indexPath);
            ASSERT_TRUE(cell);
            if (indexPath.row % 2) {
                EXPECT_EQ(cell->profitLabel()->text(), otherProfit) << "another symbol";
                continue;
            }
            auto bound = PXMBaseTVCL::create<PXMPositionListTVCL>(ui::TableViewCellStyle::standard, "row");
            // The reference cell binds a copy, so it shares no record with the list and shows what
            // the values at this moment give.
            bound->setPositionModel(std::make_shared<PXMMetaTraderPositionDTO>(*positions[indexPath.row]));
            EXPECT_EQ(cell->priceLabel()->text(), bound->priceLabel()->text());
            EXPECT_EQ(cell->changeLabel()->text(), bound->changeLabel()->text());
            EXPECT_EQ(cell->profitLabel()->text(), bound->profitLabel()->text());
            EXPECT_EQ(cell->profitLabel()->textColor(), bound->profitLabel()->textColor());
            EXPECT_EQ(cell->profitPercentLabel()->text(), bound->profitPercentLabel()->text());
            // Guards against a pass in which nothing moved: if the quote reached neither record
            // nor row, the comparisons above would still agree on the starting 24.6.
            EXPECT_NE(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("24.6")));
        }
    }
}

// The colour of each run of a label's text, in order: what a refresh must
// colour as a full bind does (the change and its arrow follow the price's
// direction).
std::vector<std::optional<ui::Color>> runColours(const ui::Label& label) {
    std::vector<std::optional<ui::Color>> colours;
    // Held in a local so that the runs stay valid while the loop walks them. A run without a
    // colour of its own is kept as an empty optional, so a missing colour counts as a difference
    // too.
    const ui::AttributedString text = label.attributedText();
    for (const auto& run : text.runs()) colours.push_back(run.attributes.foregroundColor);
    return colours;
}

// A live quote re-renders only the prices and the profit of a row that
// already shows its position. What the row then shows must be what a full
// bind of the same record shows, for prices moving either way, back at the
// opening price, and frames that are no price (which change nothing).
TEST_F(PXMTradeTabTest, QuoteOnlyRefreshShowsWhatAFullBindShows) {
    // Against the open price of 1.08210 the bids go above, below, exactly back to it, and above
    // again; the third frame is the flat case for a buy. In between, one frame has a bad ask and
    // one an empty bid. The order matters, as the live cell carries its state from frame to frame.
    const std::pair<const char*, const char*> frames[] = {
        {"1.08470", "1.08467"}, {"1.08100", "1.08098"}, {"1.08212", "1.08210"},
        {"abc", "1.08300"},     {"1.08300", ""},        {"1.09000", "1.08990"},
    };
    for (const char* direction : {"BUY", "SELL"}) {
        auto live = position(1, false, false);
        live->direction = direction;
        live->contractSize = "100000";
        live->profitAskExchangeRate = "1.0004";
        live->profitBidExchangeRate = "0.9996";
        live->sl = "1.07";
        auto liveCell = PXMBaseTVCL::create<PXMPositionListTVCL>(ui::TableViewCellStyle::standard, "row");
        liveCell->setPositionModel(live);
        for (const auto& [ask, bid] : frames) {
            SCOPED_TRACE(std::string(direction) + " " + ask + "/" + bid);
            live->syncAsk(ask, bid);
            liveCell->refreshQuote();
            auto fullCell = PXMBaseTVCL::create<PXMPositionListTVCL>(ui::TableViewCellStyle::standard, "row");
            fullCell->setPositionModel(std::make_shared<PXMMetaTraderPositionDTO>(*live));
            // The title and the stop levels do not depend on the quote; they are compared as well,
            // to show that the partial refresh leaves them as a full bind would.
            for (const auto& [refreshed, bound] :
                 {std::pair{liveCell->priceLabel(), fullCell->priceLabel()},
                  std::pair{liveCell->changeLabel(), fullCell->changeLabel()},
                  std::pair{liveCell->profitLabel(), fullCell->profitLabel()},
                  std::pair{liveCell->profitPercentLabel(), fullCell->profitPercentLabel()},
                  std::pair{liveCell->titleLabel(), fullCell->titleLabel()},
                  std::pair{liveCell->slLabel(), fullCell->slLabel()},
                  std::pair{liveCell->tpLabel(), fullCell->tpLabel()}}) {
                EXPECT_EQ(refreshed->text(), bound->text());
                EXPECT_EQ(refreshed->textColor(), bound->textColor()) << bound->text();
                EXPECT_EQ(runColours(*refreshed), runColours(*bound)) << bound->text();
            }
        }
    }
}

// The capital card's figures: placeholders without capital, "****" behind
// the eye, "0.00%" for a margin level that is not above 0, and the warning
// only for a live account with positions below 100 %.
TEST_F(PXMTradeTabTest, CapitalCardFigures) {
    struct Case {
        const char* name;
        bool capital;
        bool masked;
        const char* marginLevel;
        bool live;
        bool positions;
        const char* equityText;
        const char* levelText;
        bool warning;
    };
    // Masking comes before the placeholders, so a masked card without capital shows "****" and not
    // "-- --". It hides figures only: the masked live case at 80 still warns. The level keeps the
    // digits it was sent with, "50" giving 50%, while 0 is written out as 0.00%. The last two
    // cases each lack one condition of the warning.
    const Case cases[] = {
        {"no capital", false, false, "", true, true, "-- --", "-- --", false},
        {"no capital, masked", false, true, "", true, true, "****", "****", false},
        {"level 150.25", true, false, "150.25", true, true, "$1,234.56", "150.25%", false},
        {"level 0", true, false, "0", true, true, "$1,234.56", "0.00%", false},
        {"live below 100", true, true, "80", true, true, "****", "****", true},
        {"demo below 100", true, false, "50", false, true, "$1,234.56", "50%", false},
        {"live without positions", true, false, "80", true, false, "$1,234.56", "80%", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.live) {
            Access::setAccounts(Access::account("L-1"), std::nullopt);
        } else {
            Access::setAccounts(std::nullopt, Access::account("D-1"));
        }
        // Without positions the manager gets an empty list, not an empty optional, so the case
        // stands for an account known to hold none.
        Access::setPositions(each.positions ? std::optional(PositionList{position(1, false, false)})
                                            : std::optional(PositionList{}));
        std::optional<PXMMetaTraderCapitalDTO> capital;
        if (each.capital) {
            capital.emplace();
            capital->equity = "1234.56";
            capital->floatProfitLoss = "-3.5";
            capital->margin = "100";
            capital->freeMargin = "1134.56";
            capital->marginLevel = each.marginLevel;
        }
        Access::setCapital(capital);
        // The choice, like the account, positions and capital above, is stored before the card is
        // created, because the card is read right after creation with no further update.
        core::UserDefaults::standard().setBool(each.masked, PXMMetaTraderCapitalCDVW::kAmountSecurityKey);
        const auto card = PXMMetaTraderCapitalCDVW::create();
        EXPECT_EQ(card->securyButton()->isSelected(), each.masked);
        EXPECT_EQ(card->equityLabel()->text(), each.equityText);
        EXPECT_EQ(card->marginLevelView()->valueLabel()->text(), each.levelText);
        EXPECT_EQ(card->showsMarginWarning(), each.warning);
    }
}

// The eye flips the amounts and the stored choice; two taps restore both.
TEST_F(PXMTradeTabTest, CapitalCardEyeIsRemembered) {
    Access::setAccounts(Access::account("L-1"), std::nullopt);
    PXMMetaTraderCapitalDTO capital;
    capital.equity = "10";
    Access::setCapital(capital);
    const auto card = PXMMetaTraderCapitalCDVW::create();
    // The tap needs a button with a place on screen, so here the card gets a frame and a layout,
    // unlike in the figures test.
    card->setFrame({0, 0, 375, 160});
    root->view()->addSubview(card);
    window->layoutIfNeeded();
    EXPECT_EQ(card->equityLabel()->text(), "$10.00");
    driver->tap(*card->securyButton());
    EXPECT_EQ(card->equityLabel()->text(), "****");
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(PXMMetaTraderCapitalCDVW::kAmountSecurityKey));
    driver->tap(*card->securyButton());
    EXPECT_EQ(card->equityLabel()->text(), "$10.00");
    EXPECT_FALSE(core::UserDefaults::standard().boolForKey(PXMMetaTraderCapitalCDVW::kAmountSecurityKey));
}

TEST_F(PXMTradeTabTest, RouteTypeNamesTheTradePage) {
    EXPECT_EQ(PXMMetaTraderVC::pageForType("hold"), 0);
    EXPECT_EQ(PXMMetaTraderVC::pageForType("pending"), 1);
    EXPECT_EQ(PXMMetaTraderVC::pageForType("history"), 2);
    // The match is exact: another case, a trailing space or an empty text names no page.
    for (const char* other : {"", "HOLD", "share", "hold "}) {
        EXPECT_FALSE(PXMMetaTraderVC::pageForType(other)) << other;
    }
}

// Switched on without a level, a row proposes trunc(1.5 x limit level) ticks
// from the current price: 4 ticks for a limit level of 3.
TEST_F(PXMTradeTabTest, DefaultLevelIsWholeTicksFromTheCurrentPrice) {
    struct Case {
        const char* direction;
        bool takeProfit;
        const char* expected;
        const char* currentPrice = "1.08500";
    };
    // With a tick of 0.00001 the distance is 4 x 0.00001 = 0.00004. A buy has its stop below and
    // its target above the price, 1.08496 and 1.08504 around 1.08500, and a sell the reverse. In
    // the last two cases 1.08514 - 0.00004 must keep its final zero and read 1.08510.
    const Case cases[] = {
        {"BUY", false, "1.08496"},
        {"BUY", true, "1.08504"},
        {"SELL", false, "1.08504"},
        {"SELL", true, "1.08496"},
        // At the symbol's digits, whatever zeros the level ends in.
        {"BUY", false, "1.08510", "1.08514"},
        {"SELL", true, "1.08510", "1.08514"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.direction) + (each.takeProfit ? " tp" : " sl"));
        auto record = position(9, false, false);
        record->direction = each.direction;
        record->currentPrice = each.currentPrice;
        record->tickSize = "0.00001";
        record->priceScale = 5;
        record->limitLevel = 3;
        const auto sheet = PXMPositionPreferencesVW::showPositionEdit(record, root, {});
        advance(kTransitionMs);
        EXPECT_EQ(sheet->defaultLevel(each.takeProfit), each.expected);
        sheet->onLimitSwitch(each.takeProfit, true);
        EXPECT_EQ(each.takeProfit ? sheet->tp() : sheet->sl(), each.expected);
        // A level the position holds is proposed again instead of the default.
        record->sl = "1.07000";
        // The stop loss was changed on the record after the sheet had opened, so the sheet has to
        // look at it again when the switch goes on. Switching off first makes the next call a new
        // switch-on.
        sheet->onLimitSwitch(false, false);
        sheet->onLimitSwitch(false, true);
        EXPECT_EQ(sheet->sl(), std::optional<std::string>("1.07000"));
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTradeTabTest, UnreadStatePostsEveryChangeEvenTheSameValue) {
    int posts = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    auto& manager = PXMClosePositionUnreadManager::sharedManager();
    manager.setHaveUnread(true);
    manager.setHaveUnread(true);
    // Passing the current id back keeps the stored value while still making a call that must post.
    // With the two equal setHaveUnread calls this gives three posts, so a shortcut for unchanged
    // values in either setter would break the count.
    manager.setLastReadId(manager.lastReadId());
    EXPECT_EQ(posts, 3);
    EXPECT_TRUE(manager.haveUnread());
    // The manager is shared, so the flag is cleared for later tests; the post this causes comes
    // after the count was checked.
    manager.setHaveUnread(false);
}

}  // namespace

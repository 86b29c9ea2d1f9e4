/*
 * Checks the panel that lists a symbol's held positions and pending orders, and the two kinds of
 * row it shows. The panel tests build a detail object from the small record makers below, create
 * the panel on it, and then act through quotes, rates, button events or touches. Results are read
 * both from the panel's labels and from the detail object, because the panel updates the records
 * inside the object the test still holds. The two row tests leave the panel out and give a cell
 * its model directly.
 */
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMPendingDetailVC.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "QuotationRowFixture.h"

#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

namespace {

// Open and current price start equal, so the record carries no price move of its own. The profit
// is whatever text the caller passes and need not fit the prices. Contract size and profit
// currency stay unset; the test that has profit recomputed fills them in.
PXMMetaTraderPositionDTO heldPosition(int64_t orderId, const std::string& profit) {
    PXMMetaTraderPositionDTO p;
    p.orderId = orderId;
    p.symbol = "EURUSD";
    p.direction = "BUY";
    p.volume = "0.01";
    p.openPrice = "1.10000";
    p.currentPrice = "1.10000";
    p.profit = profit;
    p.tradeOpen = true;
    return p;
}

// The pending price and the current price differ, so a row that swapped the two would be caught.
// The order is a sell, which the quote test relies on when it expects the bid as current price.
PXMMetaTraderPendingDTO pendingOrder(int64_t orderId) {
    PXMMetaTraderPendingDTO p;
    p.orderId = orderId;
    p.symbol = "EURUSD";
    p.direction = "SELL";
    p.volume = "0.02";
    p.pendingPrice = "1.20000";
    p.currentPrice = "1.10000";
    return p;
}

// Both lists are taken by value and moved in, so the detail holds its own records. To see what the
// panel changed, read through the returned pointer; the DTO a test passed in stays as it was.
std::shared_ptr<PXMSymbolDetailNewDTO> detailWith(std::vector<PXMMetaTraderPositionDTO> positions,
                                                  std::vector<PXMMetaTraderPendingDTO> pending) {
    auto d = std::make_shared<PXMSymbolDetailNewDTO>();
    d->symbolCode = "EURUSD";
    d->u_tradingHoldPositionList = std::move(positions);
    d->u_tradingPendingList = std::move(pending);
    return d;
}

class PXMMarketDetailPositionVWTest : public QuotationRowFixture {};

// The count in the label covers both lists, while the total adds up the held positions alone: two
// positions and one pending order give (3) and the sum of two profits.
TEST_F(PXMMarketDetailPositionVWTest, StripShowsCountTotalAndTintOfItsSign) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        std::vector<std::string> profits;
        const char* label;
        const char* total;
        ui::Color color;
        // The sign of the total as a number: 1 for a gain, 2 for a loss, 0 for exactly zero. Zero
        // is also the one value that goes without a gradient layer.
        int64_t type;
    };
    // 12.5 + 0.25 gives $12.75, and -3 + 1 gives -$2.00 with the minus before the dollar sign. The
    // zero case uses 0.1 and -0.1, so it is the sum that must be zero, not the single profits.
    // With no positions the total is zero as well.
    const Case cases[] = {
        {"gain", {"12.5", "0.25"}, "EURUSD (3)", "$12.75", theme.increasePriceColor, 1},
        {"loss", {"-3", "1"}, "EURUSD (3)", "-$2.00", theme.decreasePriceColor, 2},
        {"exactly zero", {"0.1", "-0.1"}, "EURUSD (3)", "$0.00", theme.titleColor, 0},
        {"only pending orders", {}, "EURUSD (1)", "$0.00", theme.titleColor, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PXMMetaTraderPositionDTO> positions;
        // Ids count up from 1 and so stay clear of the pending order's 9.
        for (std::size_t i = 0; i < c.profits.size(); ++i) positions.push_back(heldPosition(int64_t(i) + 1, c.profits[i]));
        const auto panel = PXMMarketDetailPositionVW::create(detailWith(positions, {pendingOrder(9)}));
        EXPECT_EQ(panel->frame().size.height, PXMMarketDetailPositionVW::kHeight);
        EXPECT_EQ(panel->topLabel()->text(), c.label);
        EXPECT_EQ(panel->topPriceLabel()->text(), c.total);
        EXPECT_EQ(panel->topPriceLabel()->textColor(), c.color);
        EXPECT_EQ(panel->type(), c.type);
        EXPECT_EQ(panel->gradientLayer() != nullptr, c.type != 0) << "no tint at zero";
        EXPECT_EQ(panel->segment()->titleForSegment(0), "Positions(" + std::to_string(c.profits.size()) + ")");
        EXPECT_EQ(panel->segment()->titleForSegment(1), "Pending orders(1)");
    }
}

TEST_F(PXMMarketDetailPositionVWTest, QuotesAndRatesOfTheSymbolRepriceInPlace) {
    auto position = heldPosition(1, "0");
    // Profit can be worked out from prices once these two are known: 0.01 lots of 100000 make 1000
    // units, so a move of 0.00100 is worth 1 in the profit currency.
    position.contractSize = "100000";
    position.profitCurrency = "USD";
    const auto detail = detailWith({position}, {pendingOrder(2)});
    const auto panel = PXMMarketDetailPositionVW::create(detail);

    // Prices far from 1.10 make it plain if a quote for another symbol ever reached these records.
    PXMLatestMarketDTO other;
    other.s = "GBPUSD";
    other.a = "2";
    other.b = "2";
    panel->socket_onReceivedLatestQuotation(other);
    EXPECT_EQ(detail->u_tradingHoldPositionList[0].currentPrice, "1.10000") << "other symbols change nothing";

    PXMLatestMarketDTO quote;
    quote.s = "EURUSD";
    quote.a = "1.10120";
    quote.b = "1.10100";
    panel->socket_onReceivedLatestQuotation(quote);
    // This reference points into the detail's own list. It stays valid because quotes and rates
    // rewrite the record in place and do not rebuild the list, so later reads of held.profit see
    // the newest value.
    const auto& held = detail->u_tradingHoldPositionList[0];
    EXPECT_EQ(held.currentPrice, "1.10100");
    EXPECT_EQ(detail->u_tradingPendingList[0].currentPrice, "1.10100") << "a pending sell shows the bid";
    // The expected text comes from the detail's own profit, so this proves that label and data
    // agree. Fixed amounts follow once a rate has been set.
    EXPECT_EQ(panel->topPriceLabel()->text(), PXMMarketUtil::currencyString(detail->u_profit()));

    // A rate of the profit currency re-prices; one of the symbol's own code does not.
    const std::string before = held.profit;
    // The code here is the symbol, not the currency the profit is in. The copy in before is
    // compared with the live record, so any conversion with the rate of 2 would show up.
    PXMLatestRateDTO symbolRate;
    symbolRate.c = "EURUSD";
    symbolRate.a = "2";
    symbolRate.b = "2";
    panel->socket_onReceivedLatestRate(symbolRate);
    EXPECT_EQ(held.profit, before);
    // 0.01 lots of 100,000 up 0.00100 is 1 USD; a gain converts at the bid
    // rate, a loss at the ask rate.
    PXMLatestRateDTO currencyRate;
    currencyRate.c = "USD";
    // Ask and bid rates are set well apart so that the amount tells which one was used.
    currencyRate.a = "2";
    currencyRate.b = "1.5";
    panel->socket_onReceivedLatestRate(currencyRate);
    // The position is 1 USD up, and 1 x 1.5 gives $1.50; with the ask rate it would read $2.00.
    EXPECT_EQ(panel->topPriceLabel()->text(), "$1.50");
    // The bid of 1.09900 lies 0.00100 below the open price, a loss of 1 USD, and 1 x 2 gives
    // -$2.00. No new rate is sent here, so the panel has to keep the last one for the quotes that
    // follow.
    quote.a = "1.09920";
    quote.b = "1.09900";
    panel->socket_onReceivedLatestQuotation(quote);
    EXPECT_EQ(panel->topPriceLabel()->text(), "-$2.00");
}

// The panel starts collapsed, so the first tap reports true and the second false. The exact list
// also shows that one tap calls the block once.
TEST_F(PXMMarketDetailPositionVWTest, StripTapTogglesTheExpandedState) {
    const auto panel = PXMMarketDetailPositionVW::create(detailWith({heldPosition(1, "1")}, {}));
    std::vector<bool> told;
    panel->block = [&](bool expanded) { told.push_back(expanded); };
    panel->topButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    panel->topButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A tap on a row, through the touch path, opens that record's detail on the
// stack of the screen on top; a cancel or a change made there shows in the
// panel's rows at once.
TEST_F(PXMMarketDetailPositionVWTest, ATapOnARowOpensItsDetail) {
    // Two records in each list let a wrong row show: row 1 must open order 2, and pending row 0
    // must open order 8.
    const auto detail = detailWith({heldPosition(1, "1"), heldPosition(2, "-4")}, {pendingOrder(8), pendingOrder(9)});
    auto screen = std::make_shared<PXMBaseVC>();
    // The detail is pushed on the navigation stack of the visible screen, so the panel's screen
    // has to sit in a stack that is the window's root before a row is tapped.
    auto stack = std::make_shared<PXMNAVC>();
    stack->setViewControllers({screen}, false);
    window->setRootViewController(stack);
    window->layoutIfNeeded();
    const auto panel = PXMMarketDetailPositionVW::create(detail);
    panel->setFrame(ui::Rect(0, 812 - PXMMarketDetailPositionVW::kHeight, 375, PXMMarketDetailPositionVW::kHeight));
    screen->view()->addSubview(panel);
    window->layoutIfNeeded();
    // Finds the cell anew at each call, since the table's content changes with the tab. An ASSERT
    // in here leaves the lambda alone; the null check after each call is what ends the test when
    // no detail opened.
    const auto tapRow = [&](int row) {
        window->layoutIfNeeded();
        const auto cell = panel->table()->cellForRowAtIndexPath({0, row});
        ASSERT_NE(cell, nullptr);
        // On the row's left part, away from its close button.
        const ui::Rect frame = cell->convertRectTo(cell->bounds(), window->view().get());
        ASSERT_TRUE(driver->tapAt({frame.x() + 40, frame.midY()}));
        // Gives the push time to finish before the top screen is read.
        advance(1000);
    };

    tapRow(1);
    const auto positionDetail = std::dynamic_pointer_cast<PXMPositionDetailVC>(stack->topViewController());
    ASSERT_NE(positionDetail, nullptr) << "the position detail is on top";
    EXPECT_EQ(positionDetail->orderId(), "2");
    EXPECT_TRUE(positionDetail->hidesBottomBarWhenPushed());
    // Brings the panel's screen back to the front; the next tap would otherwise land on the
    // position detail.
    stack->popViewController(false);
    advance(1000);

    // The index is set in code and the event is sent by hand, which together stand for a user
    // choosing the other tab.
    panel->segment()->setSelectedSegmentIndex(PXMMarketDetailPositionVW::kPendingTab);
    panel->segment()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    tapRow(0);
    const auto pendingDetail = std::dynamic_pointer_cast<PXMPendingDetailVC>(stack->topViewController());
    ASSERT_NE(pendingDetail, nullptr) << "the pending order's detail is on top";
    EXPECT_EQ(pendingDetail->orderId(), "8");
    // The new price goes into the detail screen's model, and the block then reports the edit. The
    // test does not ask how the price travels, just that the panel's list holds it afterwards.
    pendingDetail->positionModel()->pendingPrice = "1.25000";
    ASSERT_TRUE(pendingDetail->onEditPendingBlock);
    pendingDetail->onEditPendingBlock();
    EXPECT_EQ(detail->u_tradingPendingList[0].pendingPrice, "1.25000") << "the change shows in the panel";
    ASSERT_TRUE(pendingDetail->onClosePendingBlock);
    // Reporting the cancel takes order 8 out of the list at once, so order 9 moves up to index 0
    // and the table is left with one row.
    pendingDetail->onClosePendingBlock();
    ASSERT_EQ(detail->u_tradingPendingList.size(), 1u);
    EXPECT_EQ(detail->u_tradingPendingList[0].orderId, 9);
    EXPECT_EQ(panel->table()->numberOfRowsInSection(0), 1) << "the cancelled order's row is gone";
    stack->setViewControllers({}, false);
}

// The two colours have separate sources: the price follows the compare result, the profit follows
// its own sign. The sell whose price rose proves it, with a rising price next to a losing profit.
// A profit of 0 takes the gain colour.
TEST_F(PXMMarketDetailPositionVWTest, PositionRowColoursFollowThePriceMoveAndTheProfit) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        const char* direction;
        // 1 means the price rose, -1 that it fell and 0 that it did not move.
        int64_t compare;
        const char* profit;
        ui::Color priceColor;
        ui::Color profitColor;
        const char* side;
    };
    const Case cases[] = {
        {"at the open price", "BUY", 0, "0", theme.subtitleColor, theme.increasePriceColor, "Buy"},
        {"sell whose price rose", "SELL", 1, "-12.5", theme.increasePriceColor, theme.decreasePriceColor, "Sell"},
        {"buy whose price fell", "BUY", -1, "-1", theme.decreasePriceColor, theme.decreasePriceColor, "Buy"},
    };
    // One cell serves every case, as a table reuses its rows, so setModel has to overwrite the
    // colours left by the case before.
    const auto row = PXMBaseTVCL::create<PXMQuotationDetailPositionListCell>(ui::TableViewCellStyle::standard, "row");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = heldPosition(1, c.profit);
        p.direction = c.direction;
        p.u_priceCompareResult = c.compare;
        // Differs from the open price of 1.10000, so the search in the price line cannot match the
        // open price by mistake.
        p.currentPrice = "1.10100";
        row->setModel(std::make_shared<PXMMetaTraderPositionDTO>(p));
        EXPECT_EQ(row->titleLabel()->text(), "EURUSD 0.01 Lots");
        EXPECT_EQ(row->sideLabel()->text(), c.side);
        const auto& line = row->priceLabel()->attributedText();
        const auto current = line.rangeOf("1.10100");
        ASSERT_TRUE(current.has_value());
        EXPECT_EQ(line.attributesAt(current->location).foregroundColor, c.priceColor);
        EXPECT_EQ(row->profitLabel()->textColor(), c.profitColor);
    }
    // Without a symbol the whole title goes, lots included, and the text of the previous model
    // must not remain.
    auto noSymbol = heldPosition(1, "0");
    noSymbol.symbol.clear();
    row->setModel(std::make_shared<PXMMetaTraderPositionDTO>(noSymbol));
    EXPECT_EQ(row->titleLabel()->text(), "");
}

// The order maker leaves the rise type at its default, which the row treats as a price that has
// not moved.
TEST_F(PXMMarketDetailPositionVWTest, PendingRowShowsBothPricesAndTheSellSide) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto row = PXMBaseTVCL::create<PXMQuotationDetailPendingListCell>(ui::TableViewCellStyle::standard, "row");
    auto order = pendingOrder(3);
    row->setModel(std::make_shared<PXMMetaTraderPendingDTO>(order));
    EXPECT_EQ(row->pendingPriceView()->titleLabel()->text(), "1.20000");
    EXPECT_EQ(row->currentPriceView()->titleLabel()->text(), "1.10000");
    EXPECT_EQ(row->currentPriceView()->titleLabel()->textColor(), ui::Color::fromHex("BEBEBE"))
        << "a price that has not moved is grey";
    EXPECT_EQ(row->sideLabel()->text(), "Sell");
    EXPECT_EQ(row->sideLabel()->textColor(), theme.decreasePriceColor);
    order.u_RiseType = PXMMarketUtil::kRiseUp;
    // The row was given a copy of the order, so changing the local record has no effect until a
    // new copy is set.
    row->setModel(std::make_shared<PXMMetaTraderPendingDTO>(order));
    EXPECT_EQ(row->currentPriceView()->titleLabel()->textColor(), theme.increasePriceColor);
}

}  // namespace

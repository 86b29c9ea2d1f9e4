/*
 * Sends trade records of five symbols, quoted at 0 to 5 digits, through JSON decoding into list
 * rows, quote-detail cells, a price view and sheets, and checks the price texts they show. One
 * table holds both what the broker sends and the text expected. Builder functions turn a table
 * entry into JSON and decode it into a fresh record; a test binds that record to a view, puts the
 * view alone on the root view and looks for the text. Sheets open over root instead, so time is
 * advanced after opening and after dismissing them.
 */
#include "../Base/PopupScreenFixture.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VW/Close/PXMClosePositionTVCL.h"
#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailPriceVW.h"
#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Info/BundleEx.h"
#include "src_ui/ShownTexts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

// The arrow drawn between two prices of a row, as its text holds it.
const std::string kArrow = "\xEF\xBF\xBC";

// A bought position of a symbol quoted at scale digits, with its prices as
// a broker may send them: with their zeros, without them, or as JSON numbers.
struct Digits {
    const char* symbol;
    int scale;
    // Kept as Json rather than text so that an entry can send a price as a string or as a number:
    // JPN225 opens at "33464" and trades at 33472.
    Json openSent;
    Json currentSent;
    const char* open;
    const char* current;
    // Current less open at scale digits, with a minus for a fall but no plus for a rise: 2034.80 -
    // 2041.20 gives -6.40, while 33472 - 33464 gives 8.
    const char* change;
    // The detail's change rate over the change.
    const char* rise;
};

const Digits kDigits[] = {
    {"JPN225", 0, "33464", 33472, "33464", "33472", "8", "+0.02%\n+8"},
    {"GER40", 1, "16751.0", "16752", "16751.0", "16752.0", "1.0", "+0.01%\n+1.0"},
    {"XAUUSD", 2, "2041.20", "2034.8", "2041.20", "2034.80", "-6.40", "-0.31%\n-6.40"},
    {"USDJPY", 3, 150.1, "149.530", "150.100", "149.530", "-0.570", "-0.38%\n-0.570"},
    {"EURUSD", 5, "1.0821", "1.08460", "1.08210", "1.08460", "0.00250", "+0.23%\n+0.00250"},
};

// The symbol must be one of kDigits, as the entry found is dereferenced directly. The string_view
// makes the comparison one of characters, not of pointers.
const Digits& digitsOf(std::string_view symbol) {
    return *std::find_if(std::begin(kDigits), std::end(kDigits),
                         [&](const Digits& each) { return each.symbol == symbol; });
}

Json priced(const Digits& digits) {
    return {{"symbol", digits.symbol}, {"symbolDesc", std::string(digits.symbol) + " description"},
            {"priceScale", digits.scale}, {"direction", "BUY"}, {"volume", "0.1"}, {"tradeOpen", true}};
}

template <class Record>
std::shared_ptr<Record> decoded(const Json& json) {
    // A failed decode marks the test as failed but still yields a default record, so callers never
    // get a null pointer. ASSERT_TRUE would not compile here, since it returns without a value.
    auto record = PXMBaseDTO::modelWithJSON<Record>(json);
    EXPECT_TRUE(record.has_value());
    return std::make_shared<Record>(record.value_or(Record()));
}

// Profit, margin and exchange rates are the same for each symbol and do not follow from its
// prices, so this record suits checks of prices and their change, not of profit.
std::shared_ptr<PXMMetaTraderPositionDTO> heldPosition(const Digits& digits) {
    Json json = priced(digits);
    json.update({{"orderId", 7200001}, {"openPrice", digits.openSent}, {"currentPrice", digits.currentSent},
                 {"profit", "1.25"}, {"margin", "100"}, {"contractSize", "1"}, {"profitAskExchangeRate", "1"},
                 {"profitBidExchangeRate", "1"}, {"profitCurrency", "USD"}});
    return decoded<PXMMetaTraderPositionDTO>(json);
}

// The entry's open price serves as the price the order waits for, so the expected texts of the
// table hold for orders as well as positions.
std::shared_ptr<PXMMetaTraderPendingDTO> waitingOrder(const Digits& digits) {
    Json json = priced(digits);
    json.update({{"orderId", 7200002}, {"pendingPrice", digits.openSent}, {"currentPrice", digits.currentSent},
                 {"type", "BUY_LIMIT"}});
    return decoded<PXMMetaTraderPendingDTO>(json);
}

std::shared_ptr<PXMMetaTraderClosePositionDTO> closedDeal(const Digits& digits) {
    Json json = priced(digits);
    // The deal states its side in openDirection, so the direction key that priced() puts in for
    // the other records is taken out again.
    json.erase("direction");
    json.update({{"dealId", 8820001}, {"openDirection", "BUY"}, {"openPrice", digits.openSent},
                 {"closePrice", digits.currentSent}, {"profit", "1.25"}, {"closeType", "MANUAL"}});
    return decoded<PXMMetaTraderClosePositionDTO>(json);
}

// Every price of a trade row, sheet or detail reads at its symbol's digits,
// whatever zeros the broker left off: "2041.2" beside a five-digit quote
// reads as another price than the 2041.20 the position was filled at.
class PXMTradePricesAtDigitsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is set through a static call and not on the fixture, so it is given back
        // here rather than left at English for later tests.
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // Puts the view on screen, as wide as the phone, alone.
    void show(const std::shared_ptr<ui::View>& view, double height) {
        // Views of earlier checks go first: a test shows several views with the same prices, and a
        // text left behind by one would satisfy the check meant for the next.
        for (const auto& shown : root->view()->subviews()) shown->removeFromSuperview();
        view->setFrame({0, 0, 375, height});
        root->view()->addSubview(view);
        window->layoutIfNeeded();
    }

    template <class Cell>
    static std::shared_ptr<Cell> row() {
        return PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, PXMBaseTVCL::tableViewCellID<Cell>());
    }
};

TEST_F(PXMTradePricesAtDigitsTest, OpenPositionsShowTheirPricesAndChangeAtTheSymbolsDigits) {
    for (const Digits& digits : kDigits) {
        SCOPED_TRACE(digits.symbol);
        const std::string open = digits.open;
        const std::string current = digits.current;

        const auto tradeRow = row<PXMPositionListTVCL>();
        tradeRow->setPositionModel(heldPosition(digits));
        show(tradeRow, PXMPositionListTVCL::kRowHeight);
        EXPECT_TRUE(showsWhole(open + " " + kArrow + " " + current)) << "the Trade tab's row";
        EXPECT_TRUE(showsWhole(digits.change + kArrow)) << "the change column";

        const auto panelRow = row<PXMQuotationDetailPositionListCell>();
        panelRow->setModel(heldPosition(digits));
        show(panelRow, 100);
        EXPECT_TRUE(showsWhole(open + " " + kArrow + " " + current)) << "the quote detail's positions panel";

        const auto detail = PXMPositionDetailPriceVW::create({0, 0, 375, PXMPositionDetailPriceVW::kHeight});
        detail->setPositionModel(heldPosition(digits));
        show(detail, PXMPositionDetailPriceVW::kHeight);
        EXPECT_TRUE(showsWhole(textBelow(open, "Open price"))) << "the position detail";
        EXPECT_TRUE(showsWhole(current)) << "the position detail";
        // One text of two lines, the rate above the change. Here a rise carries a plus, which the
        // row's change column leaves out.
        EXPECT_TRUE(showsWhole(digits.rise)) << "the position detail's change";
    }
}

TEST_F(PXMTradePricesAtDigitsTest, TheSheetsOfAPositionShowItsPricesAtTheSymbolsDigits) {
    for (const Digits& digits : kDigits) {
        SCOPED_TRACE(digits.symbol);
        const std::string open = digits.open;
        const std::string current = digits.current;

        const auto levels = PXMPositionPreferencesVW::showPositionEdit(heldPosition(digits), root, {});
        advance(kTransitionMs);
        EXPECT_TRUE(showsWhole(textBelow(open, "Open price"))) << "the stop loss and take profit sheet";
        EXPECT_TRUE(showsWhole(textBelow(current, "Current price"))) << "the stop loss and take profit sheet";
        // The first sheet is dismissed and given time to leave before the second opens, since both
        // show the same prices and a leftover could pass for the new one.
        levels->doDismissAlertAndSheetView();
        advance(kTransitionMs);

        const auto close = PXMPositionCloseVW::showPositionClose(heldPosition(digits), false, root, {});
        advance(kTransitionMs);
        // A bought position is closed by selling, so a BUY record reads "Sell USDJPY: opened at
        // 150.100, now 149.530".
        EXPECT_TRUE(showsWhole("Sell " + std::string(digits.symbol) + ": opened at " + open + ", now " + current))
            << "the close sheet";
        close->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTradePricesAtDigitsTest, PendingOrdersAndClosedDealsShowTheirPricesAtTheSymbolsDigits) {
    for (const Digits& digits : kDigits) {
        SCOPED_TRACE(digits.symbol);
        const std::string open = digits.open;
        const std::string current = digits.current;

        const auto pendingRow = row<PXMPendingListTVCL>();
        pendingRow->setPendingModel(waitingOrder(digits));
        show(pendingRow, PXMPendingListTVCL::kRowHeight);
        // The order's own price and the current one are looked for separately, as this row does
        // not have to join them with an arrow.
        EXPECT_TRUE(showsWhole(open)) << "the pending order's row";
        EXPECT_TRUE(showsWhole(current)) << "the pending order's row";

        const auto panelRow = row<PXMQuotationDetailPendingListCell>();
        panelRow->setModel(waitingOrder(digits));
        show(panelRow, 100);
        EXPECT_TRUE(showsWhole(open)) << "the quote detail's pending row";
        EXPECT_TRUE(showsWhole(current)) << "the quote detail's pending row";

        const auto dealRow = row<PXMClosePositionTVCL>();
        dealRow->setClosePositionModel(closedDeal(digits));
        show(dealRow, PXMClosePositionTVCL::kRowHeight);
        EXPECT_TRUE(showsWhole(open + " " + kArrow + " " + current)) << "the closed deal's row";
    }
}

// A feed price written out longer than the symbol quotes (a number printed
// with all its binary digits) reads at the symbol's digits, whole, in every
// row that shows it, and the change follows the price shown.
TEST_F(PXMTradePricesAtDigitsTest, AFeedPriceLongerThanTheDigitsReadsAtThem) {
    const Digits& eurusd = digitsOf("EURUSD");
    // At five digits this ask is 1.08470, and the bid below rounds up to 1.08460. Cutting the bid
    // off would give 1.08459, so the pair tells rounding from truncation.
    const std::string longAsk = "1.0847000000000000444089209850062616169";
    const std::string longBid = "1.0845999999999999999999999999999999999";

    const auto position = heldPosition(eurusd);
    position->syncAsk(longAsk, longBid);
    EXPECT_EQ(position->currentPrice, longBid) << "its profit counts from the price as sent, as the broker's does";
    EXPECT_EQ(position->u_shownCurrentPrice(), "1.08460");
    // Counted from the rounded price: 1.08460 - 1.08210 = 0.00250.
    EXPECT_EQ(position->u_priceChange(), "0.00250");
    const auto tradeRow = row<PXMPositionListTVCL>();
    tradeRow->setPositionModel(position);
    show(tradeRow, PXMPositionListTVCL::kRowHeight);
    EXPECT_TRUE(showsWhole("1.08210 " + kArrow + " 1.08460")) << "the Trade tab's row";
    EXPECT_TRUE(showsWhole("0.00250" + kArrow)) << "the Trade tab's change";

    const auto positionPanelRow = row<PXMQuotationDetailPositionListCell>();
    positionPanelRow->setModel(position);
    show(positionPanelRow, 100);
    EXPECT_TRUE(showsWhole("1.08210 " + kArrow + " 1.08460")) << "the quote detail's positions panel";

    const auto detail = PXMPositionDetailPriceVW::create({0, 0, 375, PXMPositionDetailPriceVW::kHeight});
    detail->setPositionModel(position);
    show(detail, PXMPositionDetailPriceVW::kHeight);
    EXPECT_TRUE(showsWhole("1.08460")) << "the position detail";

    const auto order = waitingOrder(eurusd);
    order->syncAsk(longAsk, longBid);
    // Unlike the position, the order holds its current price at the symbol's digits right after
    // the sync, so the field itself is compared.
    EXPECT_EQ(order->currentPrice, "1.08470") << "a buy order waits at the ask";
    const auto panelRow = row<PXMQuotationDetailPendingListCell>();
    panelRow->setModel(order);
    show(panelRow, 100);
    EXPECT_TRUE(showsWhole("1.08470")) << "the quote detail's pending row";
}

// A pending order whose current price has not come yet shows none, never 0.
TEST_F(PXMTradePricesAtDigitsTest, APendingOrderWithoutAPriceShowsNone) {
    Json json = priced(digitsOf("EURUSD"));
    json.update({{"orderId", 7200003}, {"pendingPrice", "1.08000"}, {"currentPrice", ""}, {"type", "BUY_LIMIT"}});
    const auto order = decoded<PXMMetaTraderPendingDTO>(json);

    const auto panelRow = row<PXMQuotationDetailPendingListCell>();
    panelRow->setModel(order);
    show(panelRow, 100);
    // The label is read directly, because a "--" found somewhere on the screen would not prove
    // which field shows it.
    EXPECT_EQ(panelRow->currentPriceView()->titleLabel()->text(), "--") << "the quote detail's pending row";

    const auto pendingRow = row<PXMPendingListTVCL>();
    pendingRow->setPendingModel(order);
    show(pendingRow, PXMPendingListTVCL::kRowHeight);
    EXPECT_EQ(pendingRow->currentPriceView()->titleLabel()->text(), "--") << "the pending order's row";
}

}  // namespace

/*
 * Checks the views of a master's orders: rows for latest and past orders and the head of the order
 * detail. Records are built from JSON, filled into a row or a head that sits in the window, and
 * read back through labels and the numbered values of the row's panel. Quotes and rates are then
 * passed to the view's socket callbacks by hand to see what moves and what must stay. Behind the
 * expected amounts is one sum: price difference times 0.2 remaining lots times a contract size of
 * 100000, so a difference of 0.0001 is worth 2.00. The fixture signs the user out and resets the
 * language after each test.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/VW/PXMMasterDealCL.h"
#include "Business/Other/Follow/VW/PXMMasterHistoryCL.h"
#include "Business/Other/Follow/VW/PXMMasterOrderDetailHD.h"
#include "Business/Other/Follow/VW/PXMMasterOrderPanelVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// 12:00 UTC on the 1st, 2nd, 11th, 22nd and 23rd of March 2026: the same day in
// every time zone from UTC-11 to UTC+11.
constexpr const char* kFirst = "1772366400000";
// The four days cover the endings that are easy to get wrong: 11 takes "th" although it ends in 1,
// while 22 takes "nd" like 2.
constexpr const char* kSecond = "1772452800000";
constexpr const char* kEleventh = "1773230400000";
constexpr const char* kTwentySecond = "1774180800000";

// Starts from an open BUY of 0.5 lots with 0.2 remaining; given fields replace the defaults of the
// same name or are added. The parsed model is dereferenced unchecked, so the JSON has to be one it
// accepts.
std::shared_ptr<PXMMasterFollowListDTO> orderRecord(const Json& fields) {
    Json json = {{"userId", "M-1"},        {"nickname", "Aurora"},       {"master", true},
                 {"profitPercent", "12.5"}, {"symbol", "EURUSD"},        {"direction", "BUY"},
                 {"openPrice", "1.1"},     {"bidPrice", "1.1"},          {"askPrice", "1.1002"},
                 {"openVolume", "0.5"},    {"surplusVolume", "0.2"},     {"contractSize", "100000"},
                 {"askExchangeRate", "1"}, {"bidExchangeRate", "1"},     {"openTime", kFirst},
                 {"openMargin", "25.6"},   {"followPeopleCount", 7},     {"profitCurrency", "USD"}};
    for (const auto& [key, value] : fields.items()) json[key] = value;
    return std::make_shared<PXMMasterFollowListDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterFollowListDTO>(json));
}

// Ask comes before bid. Swapping them would value a BUY at the wrong price and change the expected
// profits.
PXMLatestMarketDTO orderQuote(const char* symbol, const char* ask, const char* bid) {
    PXMLatestMarketDTO message;
    message.s = symbol;
    message.a = ask;
    message.b = bid;
    return message;
}

// The same order as for quotes, ask before bid, but keyed by a currency instead of a symbol.
PXMLatestRateDTO orderRate(const char* currency, const char* ask, const char* bid) {
    PXMLatestRateDTO message;
    message.c = currency;
    message.a = ask;
    message.b = bid;
    return message;
}

class FollowOrderViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        PXMUserManagerTestAccess::setUser(nullptr);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    template <class Row>
    std::shared_ptr<Row> row(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
        auto cell = PXMBaseTVCL::create<Row>(ui::TableViewCellStyle::standard, "test");
        cell->setFrame(ui::Rect{0, 0, 375, Row::tableViewRowHeight()});
        // Only the latest-order row is given a follow action. Since the branch is dropped at
        // compile time for other types, a row type needs no setFollowBlock to be used here.
        if constexpr (std::is_same_v<Row, PXMMasterDealCL>) cell->setFollowBlock([] {});
        cell->setModel(model);
        window->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
    std::shared_ptr<PXMMasterOrderDetailHD> header(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
        // Unlike a row, the head gets no frame from the test, so it must come with a usable size
        // of its own or take one during layout.
        auto view = PXMMasterOrderDetailHD::create();
        view->setModel(model);
        window->view()->addSubview(view);
        view->layoutIfNeeded();
        return view;
    }
};

// Latest-order rows: the profit signed and coloured by its sign (a loss is
// never shown in the rise colour), the lots, the levels or "--", the open
// time with its day's ordinal.
TEST_F(FollowOrderViewsTest, ALatestOrderRowShowsItsFiguresWithTheProfitColouredBySign) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        Json fields;
        const char* profit;
        ui::Color colour;
        const char* lots;
        const char* openTime;
        const char* sl;
    };
    // The loss is (1.09985 - 1.1) * 20000 = -3.00 and the gain 0.00006 * 20000 = 1.20. The order
    // closed in full still carries 0.2 remaining lots here, so its 0.5 shows that the closed flag,
    // not the remainder, makes the row switch to the opened volume.
    const Case cases[] = {
        {"no move", Json::object(), "+$0.00", theme.titleColor, "0.2 Lots", "1st", "--"},
        {"a loss", {{"bidPrice", "1.09985"}, {"openTime", kSecond}, {"sl", "1.05"}}, "-$3.00",
         theme.decreasePriceColor, "0.2 Lots", "2nd", "1.05"},
        {"a gain", {{"bidPrice", "1.10006"}, {"openTime", kEleventh}}, "+$1.20", theme.increasePriceColor, "0.2 Lots",
         "11th", "--"},
        {"closed in full at a loss",
         {{"alreadyCloseAll", true}, {"totalCloseProfit", "-6.25"}, {"openTime", kTwentySecond}},
         "-$6.25", theme.decreasePriceColor, "0.5 Lots", "22nd", "--"},
        {"no lots", {{"surplusVolume", ""}}, "+$0.00", theme.titleColor, "", "1st", "--"},
    };
    for (const Case& test : cases) {
        const auto cell = row<PXMMasterDealCL>(orderRecord(test.fields));
        EXPECT_EQ(cell->profitL()->text(), test.profit) << test.name;
        EXPECT_EQ(cell->profitL()->textColor(), test.colour) << test.name;
        EXPECT_EQ(cell->lotsL()->text(), test.lots) << test.name;
        // Value 3 of this panel is the open time. Only the ordinal is searched for, so the rest of
        // the format may change without breaking the test.
        EXPECT_NE(cell->panel()->valueLabel(3)->text().find(test.openTime), std::string::npos)
            << test.name << ": " << cell->panel()->valueLabel(3)->text();
        EXPECT_EQ(cell->panel()->valueLabel(4)->text(), test.sl) << test.name;
        // The record's margin is 25.6 in every case: it is filled up to two decimals but, unlike
        // the profit, gets no plus.
        EXPECT_EQ(cell->panel()->valueLabel(2)->text(), "$25.60") << test.name << ": a margin has no sign";
        EXPECT_EQ(cell->followsL()->text(), "7 copiers") << test.name;
        // The window would otherwise keep this case's row underneath those of the following cases.
        cell->removeFromSuperview();
    }
}

// An order's prices and levels read at its symbol's digits, as its tick size
// tells them, on the row and on the detail's head, and so do the quotes
// that move them; without a tick size they stay as sent.
TEST_F(FollowOrderViewsTest, AnOrdersPricesReadAtItsSymbolsDigits) {
    struct Case {
        Json fields;
        const char* quote;
        const char* open;
        const char* current;
        const char* quoted;
        const char* sl;
    };
    // A tick of 0.01 means two decimals, so 193.6 reads 193.60; 0.001 means three, so 23.1 reads
    // 23.100. A tick of 1 means none, and prices are rounded, not cut: 33464.987654 becomes 33465
    // and 33470.6 becomes 33471. The last case has no tick size, so 1.10006 keeps its five
    // decimals and 1.1 is not padded.
    const Case cases[] = {
        {{{"symbol", "AAPL"}, {"tickSize", "0.01"}, {"openPrice", "193.6"}, {"bidPrice", "193.5"},
          {"askPrice", "193.62"}, {"sl", "190.5"}},
         "193.7", "193.60", "193.50", "193.70", "190.50"},
        {{{"symbol", "XAGUSD"}, {"tickSize", "0.001"}, {"openPrice", "23.13"}, {"bidPrice", "23.108"},
          {"askPrice", "23.131"}, {"sl", "23"}},
         "23.1", "23.130", "23.108", "23.100", "23.000"},
        {{{"symbol", "JPN225"}, {"tickSize", "1"}, {"openPrice", "33400"}, {"bidPrice", "33464.987654"},
          {"askPrice", "33472"}},
         "33470.6", "33400", "33465", "33471", "--"},
        {{{"symbol", "EURUSD"}, {"openPrice", "1.1"}, {"bidPrice", "1.1"}}, "1.10006", "1.1", "1.1", "1.10006", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        const auto model = orderRecord(c.fields);
        const auto cell = row<PXMMasterDealCL>(model);
        // The head gets a record of its own, so a quote given to the row cannot reach the head
        // through a shared model.
        const auto head = header(orderRecord(c.fields));
        EXPECT_EQ(cell->panel()->valueLabel(0)->text(), c.open);
        EXPECT_EQ(cell->panel()->valueLabel(1)->text(), c.current);
        EXPECT_EQ(cell->panel()->valueLabel(4)->text(), c.sl);
        EXPECT_EQ(head->currentPriceL()->text(), c.current);
        const std::string symbol = c.fields["symbol"].get<std::string>();
        // The same price is sent as ask and bid, so the result does not depend on which side the
        // view reads.
        cell->socket_onReceivedLatestQuotation(orderQuote(symbol.c_str(), c.quote, c.quote));
        head->socket_onReceivedLatestQuotation(orderQuote(symbol.c_str(), c.quote, c.quote));
        EXPECT_EQ(cell->panel()->valueLabel(1)->text(), c.quoted);
        EXPECT_EQ(head->currentPriceL()->text(), c.quoted);
        cell->removeFromSuperview();
    }
}

// A quote of the row's symbol moves its current price and profit; one of
// another symbol, or any quote once the order is closed in full, moves nothing.
TEST_F(FollowOrderViewsTest, OnlyQuotesOfItsSymbolMoveALatestOrderRow) {
    const auto open = row<PXMMasterDealCL>(orderRecord(Json::object()));
    open->socket_onReceivedLatestQuotation(orderQuote("GBPUSD", "1.3", "1.3"));
    EXPECT_EQ(open->profitL()->text(), "+$0.00");
    // The BUY follows the bid: (1.0995 - 1.1) * 20000 = -10.00. The ask would have given -6.00 and
    // a current price of 1.0997.
    open->socket_onReceivedLatestQuotation(orderQuote("EURUSD", "1.0997", "1.0995"));
    EXPECT_EQ(open->panel()->valueLabel(1)->text(), "1.0995");
    EXPECT_EQ(open->profitL()->text(), "-$10.00");
    EXPECT_EQ(open->profitL()->textColor(), PXMThemeManager::sharedManager().decreasePriceColor);

    const auto closed = row<PXMMasterDealCL>(orderRecord({{"alreadyCloseAll", true}, {"totalCloseProfit", "4"}}));
    closed->socket_onReceivedLatestQuotation(orderQuote("EURUSD", "1.0997", "1.0995"));
    // USD is the record's profit currency, so this rate does concern the order. It still must not
    // convert or double a profit that is already settled.
    closed->socket_onReceivedLatestRate(orderRate("USD", "2", "2"));
    EXPECT_EQ(closed->profitL()->text(), "+$4.00");
    // The current price also stays at the bid the record came with, not just the profit.
    EXPECT_EQ(closed->panel()->valueLabel(1)->text(), "1.1");
}

// The copy button is not offered on the signed-in master's own order.
TEST_F(FollowOrderViewsTest, TheFollowButtonIsAbsentOnTheMastersOwnOrder) {
    // The default record belongs to M-1 and the last one to M-2. With the same user signed in for
    // both, only the owner's id makes the difference.
    auto user = std::make_shared<PXMUserDTO>();
    user->userId = "M-1";
    PXMUserManagerTestAccess::setUser(user);
    EXPECT_TRUE(row<PXMMasterDealCL>(orderRecord(Json::object()))->followB()->isHidden());
    EXPECT_FALSE(row<PXMMasterDealCL>(orderRecord({{"userId", "M-2"}}))->followB()->isHidden());
}

// Past-order rows: the closed profit coloured by sign, both times with their
// own ordinals, the bonus or "--".
TEST_F(FollowOrderViewsTest, APastOrderRowShowsItsClosedProfitTimesAndBonus) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The open time is left at the default 1st while the closing time is the 2nd, so a row that
    // showed one time twice would fail.
    const auto loss = row<PXMMasterHistoryCL>(orderRecord({{"alreadyCloseAll", true},
                                                          {"totalCloseProfit", "-3"},
                                                          {"lastCloseTime", kSecond},
                                                          {"totalBonusProfit", "1.5"},
                                                          {"direction", "SELL"}}));
    EXPECT_EQ(loss->profitL()->text(), "-$3.00");
    EXPECT_EQ(loss->profitL()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(loss->lotsL()->text(), "0.5 Lots");
    EXPECT_NE(loss->panel()->valueLabel(1)->text().find("1st"), std::string::npos);
    EXPECT_NE(loss->panel()->valueLabel(2)->text().find("2nd"), std::string::npos);
    // Here value 5 is the bonus and values 1 and 2 are the times; the numbering differs from the
    // latest-order panel. The bonus is signed like a profit.
    EXPECT_EQ(loss->panel()->valueLabel(5)->text(), "+$1.50");
    // Both times fall on the 11th, so each must get its ending worked out separately and neither
    // may fall back to "st".
    const auto sameDay = row<PXMMasterHistoryCL>(orderRecord({{"alreadyCloseAll", true},
                                                             {"totalCloseProfit", "12.5"},
                                                             {"openTime", kEleventh},
                                                             {"lastCloseTime", kEleventh}}));
    EXPECT_EQ(sameDay->profitL()->text(), "+$12.50");
    EXPECT_EQ(sameDay->profitL()->textColor(), theme.increasePriceColor);
    EXPECT_NE(sameDay->panel()->valueLabel(1)->text().find("11th"), std::string::npos);
    EXPECT_NE(sameDay->panel()->valueLabel(2)->text().find("11th"), std::string::npos);
    EXPECT_EQ(sameDay->panel()->valueLabel(5)->text(), "--") << "no bonus";
}

// The detail's head: an open order's amount and current price follow its
// symbol's quotes; a closed one keeps its closed profit, coloured by the
// sign it shows: $0.00, however it was reached, is no loss.
TEST_F(FollowOrderViewsTest, TheDetailHeadFollowsQuotesAndColoursTheAmountBySign) {
    const auto& theme = PXMThemeManager::sharedManager();
    // A SELL is valued at the ask. It is set to the open price to start from zero; the default ask
    // of 1.1002 would already mean a loss of 4.00.
    const auto open = header(orderRecord({{"direction", "SELL"}, {"askPrice", "1.1"}}));
    EXPECT_EQ(open->amountL()->text(), "$0.00");
    // The head differs from the rows at zero: it uses the rise colour, where a row uses the title
    // colour, and it puts no plus before an amount.
    EXPECT_EQ(open->amountL()->textColor(), theme.increasePriceColor) << "$0.00 is no loss";
    EXPECT_EQ(open->lotsL()->text(), "Sell 0.2 Lots");
    EXPECT_EQ(open->recentProfitRateL()->text(), "Weekly profit 12.5%");
    open->socket_onReceivedLatestQuotation(orderQuote("EURUSD", "1.0995", "1.0993"));
    EXPECT_EQ(open->currentPriceL()->text(), "1.0995");
    // (1.1 - 1.0995) * 20000 = 10.00, taken at the ask. The bid of 1.0993 would have given 14.00.
    EXPECT_EQ(open->amountL()->text(), "$10.00");
    EXPECT_EQ(open->amountL()->textColor(), theme.increasePriceColor);
    open->socket_onReceivedLatestQuotation(orderQuote("GBPUSD", "2", "2"));
    // The price from the last matching quote stays when another symbol's quote arrives.
    EXPECT_EQ(open->currentPriceL()->text(), "1.0995");

    const auto closed = header(orderRecord({{"alreadyCloseAll", true}, {"totalCloseProfit", "-6.25"}}));
    EXPECT_EQ(closed->amountL()->text(), "-$6.25");
    EXPECT_EQ(closed->amountL()->textColor(), theme.decreasePriceColor);
    closed->socket_onReceivedLatestQuotation(orderQuote("EURUSD", "1.2", "1.2"));
    EXPECT_EQ(closed->amountL()->text(), "-$6.25") << "a closed order keeps its closed profit";
    // Both amounts round to zero at two decimals. The colour and the sign have to come from the
    // rounded figure, or -0.004 would read as a loss of nothing.
    for (const char* nothing : {"-0.004", "0.004"}) {
        const auto even = header(orderRecord({{"alreadyCloseAll", true}, {"totalCloseProfit", nothing}}));
        EXPECT_EQ(even->amountL()->text(), "$0.00") << nothing;
        EXPECT_EQ(even->amountL()->textColor(), theme.increasePriceColor) << nothing;
    }
}

}  // namespace

/*
 * Exercises the process-wide account service: which account is current, how the capital totals
 * follow from positions, and how live quotes and rates move them. Test access puts state straight
 * into the service, so no request is needed. A quote or rate changes the affected positions and
 * the totals at once, while delegates hear of it later through the main run loop and the cached
 * capital is written after a delay. Since all tests share one service, the fixtures reset it on
 * both sides of each test.
 */
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMCacheManager.h"
#include "Util/Decimal.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Access = PXMMetaTraderACTManagerTestAccess;
using Account = PXMMetaTraderAccountModel;

PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }

// Taking the value outright ends the test at once if the JSON yields no model, so a mistyped
// literal can't pass as an account with default fields.
Account account(const char* json) { return PXMBaseDTO::modelWithJSONString<Account>(json).value(); }

// The profit is pasted into the JSON between quotation marks, so it may be any text, "NaN" and the
// empty one included, as long as it holds no quotation mark or backslash.
std::shared_ptr<PXMMetaTraderPositionDTO> positionWithProfit(const std::string& profit) {
    return std::make_shared<PXMMetaTraderPositionDTO>(
        PXMBaseDTO::modelWithJSONString<PXMMetaTraderPositionDTO>(R"({"profit":")" + profit + R"("})").value());
}

// Only the amounts that the totals start from are set here. Equity, free margin, margin level and
// floating profit are left for the service to work out.
PXMMetaTraderCapitalDTO capital(const char* balance, const char* creadit, const char* margin) {
    PXMMetaTraderCapitalDTO record;
    record.balance = balance;
    record.creadit = creadit;
    record.margin = margin;
    return record;
}

// Brings the shared service back to a blank state around each test, on a clock that moves only
// when a test advances it.
class PXMMetaTraderACTManagerTest : public ManualClockTest {
protected:
    // The base fixture is set up first and torn down last, so that both resets happen while its
    // clock is in place.
    void SetUp() override {
        ManualClockTest::SetUp();
        service().reset();
    }
    void TearDown() override {
        service().reset();
        // Work still queued on the main loop runs now, after the reset, and so can't spill into
        // the next test.
        core::RunLoop::main().drain();
        ManualClockTest::TearDown();
    }
};

TEST_F(PXMMetaTraderACTManagerTest, TheCurrentAccountIsAUsableLiveAccountElseAUsableDemoAccount) {
    const Account live = account(R"({"accountId":"L1","accountType":"LIVE"})");
    const Account liveInReview = account(R"({"accountId":"L1","accountType":"LIVE","underReview":true})");
    const Account liveWithoutId = account(R"({"accountId":"","accountType":"LIVE"})");
    const Account demo = account(R"({"accountId":"D1","accountType":"DEMO"})");
    const Account untyped = account(R"({"accountId":"X1"})");
    struct Case {
        const char* name;
        std::vector<Account> list;
        std::optional<std::string> current;
        int64_t status;
    };
    // Status and current account are separate answers. With a live account in review beside a demo
    // one, the demo account D1 is current, yet the status is still live, because the status asks
    // whether a live account exists and not whether it is usable. In the same way, a live account
    // without an id gives a live status and no current account.
    const Case cases[] = {
        {"none", {}, std::nullopt, PXMMetaTraderACTManager::kStatusNone},
        {"live and demo", {demo, live}, "L1", PXMMetaTraderACTManager::kStatusLive},
        {"live in review and demo", {liveInReview, demo}, "D1", PXMMetaTraderACTManager::kStatusLive},
        {"live without id alone", {liveWithoutId}, std::nullopt, PXMMetaTraderACTManager::kStatusLive},
        {"demo alone", {demo}, "D1", PXMMetaTraderACTManager::kStatusDemoOnly},
        {"an account of no type", {untyped}, std::nullopt, PXMMetaTraderACTManager::kStatusNone},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case replaces the whole list in the same service, so nothing of the case before it
        // may linger in the answers.
        Access::setAccountList(test.list);
        const auto current = service().currentAccount();
        EXPECT_EQ(current ? std::optional<std::string>(current->accountId) : std::nullopt, test.current);
        EXPECT_EQ(service().hasAccount(), test.current.has_value());
        EXPECT_EQ(service().status(), test.status);
    }
}

TEST_F(PXMMetaTraderACTManagerTest, SellingSharesIsAllowedUnlessTheCurrentAccountSaysNo) {
    struct Case {
        const char* account;
        bool allowed;
    };
    // Selling is refused only by an explicit false on the current account. In the last case the
    // account has an empty id and so isn't current, which means its false is never consulted and
    // the default of true holds.
    for (const Case& test : {
             Case{R"({"accountId":"L1","accountType":"LIVE"})", true},
             Case{R"({"accountId":"L1","accountType":"LIVE","stockSellSwitch":true})", true},
             Case{R"({"accountId":"L1","accountType":"LIVE","stockSellSwitch":false})", false},
             Case{R"({"accountId":"","accountType":"LIVE","stockSellSwitch":false})", true},
         }) {
        SCOPED_TRACE(test.account);
        Access::setAccountList({account(test.account)});
        EXPECT_EQ(service().stockSellSwitch(), test.allowed);
    }
}

TEST_F(PXMMetaTraderACTManagerTest, TheIdentityStatusIsReadByExactComparison) {
    struct Case {
        std::optional<std::string> status;
        int64_t openInfoStatus;
    };
    // The comparison minds the case of letters, so "approved" counts as no status at all. An
    // unknown text and a missing one fall back to the same value.
    for (const Case& test : {
             Case{"APPROVED", PXMMetaTraderACTManager::kOpenInfoApproved},
             Case{"PENDING_REVIEW", PXMMetaTraderACTManager::kOpenInfoPendingReview},
             Case{"REJECTED", PXMMetaTraderACTManager::kOpenInfoRejected},
             Case{"approved", PXMMetaTraderACTManager::kOpenInfoNone},
             Case{"NOT_SUBMITTED", PXMMetaTraderACTManager::kOpenInfoNone},
             Case{std::nullopt, PXMMetaTraderACTManager::kOpenInfoNone},
         }) {
        SCOPED_TRACE(test.status.value_or("(none)"));
        PXMKycInfoModel kyc;
        kyc.status = test.status;
        Access::setKycInfo(kyc);
        EXPECT_EQ(service().openInfoStatus(), test.openInfoStatus);
    }
    // Having no identity record at all is a different state from a record without a status, and it
    // must give the same answer.
    Access::setKycInfo(std::nullopt);
    EXPECT_EQ(service().openInfoStatus(), PXMMetaTraderACTManager::kOpenInfoNone);
}

TEST_F(PXMMetaTraderACTManagerTest, TotalsAddThePositionsProfitToBalanceAndCredit) {
    Access::setCapital(capital("1000", "50", "200"));
    Access::setPositions(PXMMetaTraderACTManager::PositionList{positionWithProfit("12.5"), positionWithProfit("-2.25")});
    Access::calculateTotals();

    const auto held = service().capitalModel();
    ASSERT_TRUE(held);
    // Worked through: 12.5 - 2.25 = 10.25 floating profit; 1000 + 50 + 10.25 = 1060.25 equity;
    // 1060.25 - 200 = 860.25 free margin; 1060.25 / 200 x 100 = 530.125 margin level, shown with
    // two places.
    EXPECT_EQ(held->floatProfitLoss, "10.25");
    EXPECT_EQ(held->equity, "1060.25");
    EXPECT_EQ(held->freeMargin, "860.25");
    EXPECT_EQ(held->marginLevel, "530.13") << "530.125, half away from zero";
    EXPECT_EQ(held->balance, "1000") << "the server's values stay";
    EXPECT_EQ(held->margin, "200");

    // A full calculation writes the cached copy straight away, unlike a quote, whose write is
    // delayed.
    const auto cached = PXMCacheManager::sharedManager().objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->marginLevel, "530.13");
}

TEST_F(PXMMetaTraderACTManagerTest, MarginLevelAndSumsStayDefinedForOddAmounts) {
    struct Case {
        const char* name;
        std::optional<std::string> balance;
        std::optional<std::string> margin;
        std::vector<std::string> profits;
        const char* equity;
        const char* freeMargin;
        const char* marginLevel;
    };
    // The margin level is a plain "0" whenever the margin isn't above 0, which also avoids a
    // division by zero; otherwise it has two places, as in 100 / 300 x 100 = 33.33. A negative
    // margin still enters the free margin, so 1010 - (-5) gives 1015. Credit is never set in these
    // cases and adds nothing.
    const Case cases[] = {
        {"no margin", "1000", "0", {"10"}, "1010", "1010", "0"},
        {"empty margin", "1000", "", {"10"}, "1010", "1010", "0"},
        {"negative margin", "1000", "-5", {"10"}, "1010", "1015", "0"},
        {"no positions", "100", "50", {}, "100", "50", "200.00"},
        {"two places always", "100", "300", {}, "100", "-200", "33.33"},
        {"loss rounds away from zero", "-1", "8", {}, "-1", "-9", "-12.50"},
        {"non-numeric amounts count as 0", "abc", "null", {"12.5", "NaN", "null", ""}, "12.5", "12.5", "0"},
        {"missing balance", std::nullopt, "10", {"5"}, "5", "-5", "50.00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PXMMetaTraderCapitalDTO record;
        record.balance = test.balance;
        record.margin = test.margin;
        Access::setCapital(record);
        PXMMetaTraderACTManager::PositionList positions;
        for (const auto& profit : test.profits) positions.push_back(positionWithProfit(profit));
        Access::setPositions(positions);
        Access::calculateTotals();
        const auto held = service().capitalModel();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->equity, test.equity);
        EXPECT_EQ(held->freeMargin, test.freeMargin);
        EXPECT_EQ(held->marginLevel, test.marginLevel);
    }
}

TEST_F(PXMMetaTraderACTManagerTest, WithoutCapitalNothingIsStoredAndTheCachedCopyGoes) {
    // The first round fills the cache on purpose: only then does its absence at the end show that
    // calculating without capital removes the old copy.
    Access::setCapital(capital("1", "0", "1"));
    Access::calculateTotals();
    ASSERT_TRUE(PXMCacheManager::sharedManager().objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital));

    Access::setCapital(std::nullopt);
    Access::setPositions(PXMMetaTraderACTManager::PositionList{positionWithProfit("3")});
    Access::calculateTotals();
    EXPECT_EQ(service().capitalModel(), nullptr);
    EXPECT_FALSE(PXMCacheManager::sharedManager().objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital));
}

// What the delegates heard of quotes, in order.
class QuoteRecorder : public PXMMetaTraderACTManagerProtocol {
public:
    std::vector<std::string> events;
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override {
        events.push_back("capital " + capital->equity.value_or("?"));
    }
    void onMTAccountManagerPositionChanged(const Position& position) override {
        events.push_back("position " + std::to_string(position->orderId));
    }
};

std::shared_ptr<PXMMetaTraderPositionDTO> position(const char* json) {
    return std::make_shared<PXMMetaTraderPositionDTO>(PXMBaseDTO::modelWithJSONString<PXMMetaTraderPositionDTO>(json).value());
}

// Starts with three positions chosen so that symbol and currency pick out different ones: 1 and 3
// are a buy and a sell on EURUSD with profits in USD, while 2 trades XAUUSD and profits in JPY.
// Credit is 0, so equity is 1000 plus the floating profit.
class PXMMetaTraderACTManagerQuoteTest : public PXMMetaTraderACTManagerTest {
protected:
    void SetUp() override {
        PXMMetaTraderACTManagerTest::SetUp();
        Access::setCapital(capital("1000", "0", "100"));
        Access::setPositions(PXMMetaTraderACTManager::PositionList{
            position(R"({"orderId":1,"symbol":"EURUSD","direction":"BUY","volume":"1","openPrice":"1.1","currentPrice":"1.1","profit":"0","profitCurrency":"USD"})"),
            position(R"({"orderId":2,"symbol":"XAUUSD","direction":"SELL","volume":"1","openPrice":"2000","currentPrice":"2000","profit":"0","profitCurrency":"JPY"})"),
            position(R"({"orderId":3,"symbol":"EURUSD","direction":"SELL","volume":"1","openPrice":"1.1","currentPrice":"1.1","profit":"0","profitCurrency":"USD"})"),
        });
        // Whatever setting up the state has queued runs before the recorder joins, so the first
        // call of `heard` returns only what the test itself caused.
        core::RunLoop::main().drain();
        service().addDelegate(recorder_);
    }
    void TearDown() override {
        // The recorder leaves before the base class resets the service, so it hears nothing of the
        // teardown.
        service().removeDelegate(recorder_.get());
        PXMMetaTraderACTManagerTest::TearDown();
    }

    // Notices arrive through the main loop, so it has to be drained before the list is read. The
    // exchange empties the list, which makes each call return just the notices since the last one.
    std::vector<std::string> heard() {
        core::RunLoop::main().drain();
        return std::exchange(recorder_->events, {});
    }
    // Ask comes before bid. Both are plain text, so the compiler wouldn't notice if a caller
    // swapped them.
    static PXMLatestMarketDTO quote(const char* symbol, const char* ask, const char* bid) {
        PXMLatestMarketDTO quote;
        quote.s = symbol;
        quote.a = ask;
        quote.b = bid;
        return quote;
    }

    std::shared_ptr<QuoteRecorder> recorder_ = std::make_shared<QuoteRecorder>();
};

TEST_F(PXMMetaTraderACTManagerQuoteTest, OneQuoteRepricesEveryPositionOnItsSymbolThenTheTotalsOnce) {
    const auto moved = quote("EURUSD", "1.2", "1.2");
    service().socket_onReceivedLatestQuotation(moved);
    const auto& positions = *service().positionArray();
    EXPECT_EQ(positions[0]->currentPrice, "1.2") << "a buy takes the bid";
    EXPECT_EQ(positions[2]->currentPrice, "1.2") << "a sell takes the ask";
    EXPECT_EQ(positions[1]->currentPrice, "2000") << "another symbol is left alone";
    // Read before `heard` drains the loop, while the notices still wait, so this is already the
    // final figure. It also fits the repeated quote below, since the same prices give the same
    // profits.
    const std::string equity = service().capitalModel()->equity.value_or("");
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 1", "position 3", "capital " + equity}))
        << "applied in full before anyone hears of it";

    service().socket_onReceivedLatestQuotation(moved);
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 1", "position 3", "capital " + equity}))
        << "an unchanged price is still reported";

    const auto other = quote("GBPUSD", "1.3", "1.3");
    service().socket_onReceivedLatestQuotation(other);
    EXPECT_TRUE(heard().empty()) << "no position holds the symbol";
}

// The positions a quote reaches are those of the list held now: a new list
// or none replaces the old one's symbols.
TEST_F(PXMMetaTraderACTManagerQuoteTest, AQuoteReachesThePositionsOfTheListHeldNow) {
    // The symbols now sit at other places than in the fixture's list: EURUSD moves from the first
    // and third place to the second. Places remembered from the old list would re-price positions
    // 4 and 6 on a EURUSD quote instead of 5.
    Access::setPositions(PXMMetaTraderACTManager::PositionList{
        position(R"({"orderId":4,"symbol":"GBPUSD","direction":"BUY","volume":"1","openPrice":"1.3","currentPrice":"1.3","profit":"0"})"),
        position(R"({"orderId":5,"symbol":"EURUSD","direction":"BUY","volume":"1","openPrice":"1.1","currentPrice":"1.1","profit":"0"})"),
        position(R"({"orderId":6,"symbol":"GBPUSD","direction":"SELL","volume":"1","openPrice":"1.3","currentPrice":"1.3","profit":"0"})"),
    });
    service().socket_onReceivedLatestQuotation(quote("EURUSD", "1.2", "1.2"));
    const std::string equity = service().capitalModel()->equity.value_or("");
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 5", "capital " + equity}));
    // The expected equity is still the one from the EURUSD quote. Positions 4 and 6 are a buy and
    // a sell with equal volume and opening price, and ask equals bid, so what one gains the other
    // loses.
    service().socket_onReceivedLatestQuotation(quote("GBPUSD", "1.4", "1.4"));
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 4", "position 6", "capital " + equity}))
        << "in list order";
    EXPECT_EQ((*service().positionArray())[2]->currentPrice, "1.4");

    // An empty list and no list are separate states, and each must make the service forget the
    // symbols of the list before it.
    Access::setPositions(PXMMetaTraderACTManager::PositionList{});
    service().socket_onReceivedLatestQuotation(quote("EURUSD", "1.3", "1.3"));
    EXPECT_TRUE(heard().empty()) << "an empty list";
    Access::setPositions(std::nullopt);
    service().socket_onReceivedLatestQuotation(quote("GBPUSD", "1.5", "1.5"));
    EXPECT_TRUE(heard().empty()) << "no list at all";
}

TEST_F(PXMMetaTraderACTManagerQuoteTest, TheServiceHearsTheProcessWideQuoteFeed) {
    // The frames enter at the socket here and not at the service's own methods, so this passes
    // only if the service is listening to the shared feed after a reset.
    auto& feed = PXMMarketSocket::sharedInstance();
    PXMMarketSocketTestAccess::receiveQuotation(feed, R"({"s":"EURUSD","t":1,"a":"1.25","b":"1.24"})");
    EXPECT_EQ((*service().positionArray())[0]->currentPrice, "1.24");
    PXMMarketSocketTestAccess::receiveRate(feed, R"({"c":"JPY","a":"0.0068","b":"0.0067"})");
    // One equity text serves both capital notices: the rate touches only position 2, whose current
    // price equals its opening price, so its profit is 0 at any rate.
    const std::string equity = service().capitalModel()->equity.value_or("");
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 1", "position 3", "capital " + equity, "position 2",
                                                 "capital " + equity}));
}

// A feed that sends a price no market quotes (below or at zero, crossed) must
// not value the positions at it: they, the equity and the margin level keep
// the last good quote, and no screen is told of a change.
TEST_F(PXMMetaTraderACTManagerQuoteTest, ImpossibleQuotesOfTheFeedLeaveTheLastGoodOne) {
    auto& feed = PXMMarketSocket::sharedInstance();
    PXMMarketSocketTestAccess::receiveQuotation(feed, R"({"s":"EURUSD","t":1,"a":"1.25","b":"1.24"})");
    const std::string equity = service().capitalModel()->equity.value_or("");
    const std::string marginLevel = service().capitalModel()->marginLevel.value_or("");
    // Throws away the notices of the good quote, so that the empty lists expected below speak for
    // the refused quotes alone.
    heard();
    // The price ".5" is above 0 and not crossed, yet it is refused as well. In the last body the
    // ask of 1.20 lies below the bid of 1.30. After each of them the buy keeps the bid of 1.24 and
    // the sell the ask of 1.25.
    for (const char* body : {R"({"s":"EURUSD","t":2,"a":"-1.07990","b":"-1.08000"})",
                             R"({"s":"EURUSD","t":3,"a":"0","b":"0"})", R"({"s":"EURUSD","t":4,"a":".5","b":".5"})",
                             R"({"s":"EURUSD","t":5,"a":"1.20","b":"1.30"})"}) {
        SCOPED_TRACE(body);
        PXMMarketSocketTestAccess::receiveQuotation(feed, body);
        EXPECT_EQ((*service().positionArray())[0]->currentPrice, "1.24");
        EXPECT_EQ((*service().positionArray())[2]->currentPrice, "1.25");
        EXPECT_EQ(service().capitalModel()->equity.value_or(""), equity);
        EXPECT_EQ(service().capitalModel()->marginLevel.value_or(""), marginLevel);
        EXPECT_TRUE(heard().empty());
    }
}

TEST_F(PXMMetaTraderACTManagerQuoteTest, ARateRepricesThePositionsProfitingInItsCurrency) {
    PXMLatestRateDTO rate;
    rate.c = "JPY";
    rate.a = "0.0068";
    rate.b = "0.0067";
    service().socket_onReceivedLatestRate(rate);
    const std::string equity = service().capitalModel()->equity.value_or("");
    // Position 2 trades XAUUSD, so it can only have been found by its profit currency.
    EXPECT_EQ(heard(), (std::vector<std::string>{"position 2", "capital " + equity}));

    rate.c = "CHF";
    service().socket_onReceivedLatestRate(rate);
    EXPECT_TRUE(heard().empty());
}

// Quotes and rates re-price a few positions at a time, and the totals move
// by those positions only: after every frame of a long run they equal the
// sum of every position's profit worked out afresh, to the last digit. The
// list holds one record twice, which counts twice, and a full count after a
// profit written by hand takes that profit in.
TEST_F(PXMMetaTraderACTManagerQuoteTest, TotalsAfterManyFramesEqualTheSumWorkedOutAfresh) {
    PXMMetaTraderACTManager::PositionList positions;
    const char* symbols[] = {"EURUSD", "USDJPY", "XAUUSD"};
    const char* openPrices[] = {"1.08213", "151.372", "2034.15"};
    const char* currencies[] = {"USD", "JPY", "USD"};
    // Symbol, direction and volume repeat every 3, 2 and 4 positions, so the 12 positions are all
    // different combinations. Even places are buys, and every fourth place has the larger volume.
    for (int i = 0; i < 12; ++i) {
        const int s = i % 3;
        positions.push_back(position(
            (std::string(R"({"orderId":)") + std::to_string(100 + i) + R"(,"symbol":")" + symbols[s] +
             R"(","direction":")" + (i % 2 ? "SELL" : "BUY") + R"(","volume":")" + (i % 4 ? "0.37" : "1.5") +
             R"(","contractSize":")" + (s == 2 ? "100" : "100000") + R"(","openPrice":")" + openPrices[s] +
             R"(","currentPrice":")" + openPrices[s] + R"(","commission":"-0.75","storage":"0.13","profit":"0",)" +
             R"("profitCurrency":")" + currencies[s] + R"(","profitAskExchangeRate":"1.0003","profitBidExchangeRate":"0.9997"})")
                .c_str()));
    }
    // This is the same object as place 4, a USDJPY buy, and not a copy. One quote therefore
    // changes the profit seen at both places, and the running total has to move by twice the
    // difference.
    positions.push_back(positions[4]);
    Access::setPositions(positions);
    Access::calculateTotals();
    // The reference sum walks every place with decimals, so it has no rounding drift and counts
    // the doubled record twice. Reading the list anew on each call keeps it independent of the
    // service's running total.
    const auto freshSum = [] {
        Decimal sum;
        for (const auto& held : *service().positionArray()) sum = sum.add(decimalOrZero(held->profit));
        return sum.toPlainString();
    };
    // Prices that walk up and down by uneven steps, and now and then a rate.
    const char* steps[] = {"0.00017", "-0.00041", "0.00003", "0.00129", "-0.00088", "0"};
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        const int s = frame % 3;
        // Every seventh frame is a rate. These frames are alternately even and odd, so the two
        // pairs of rates take turns and each rate differs from the one before.
        if (frame % 7 == 6) {
            PXMLatestRateDTO rate;
            rate.c = "JPY";
            rate.a = frame % 2 ? "0.006612" : "0.0066";
            rate.b = frame % 2 ? "0.00659" : "0.006588";
            service().socket_onReceivedLatestRate(rate);
        } else {
            // Each price is an offset from the opening price and doesn't build on the last quote.
            // Frame 1 takes USDJPY: 151.372 + (-0.00041 x 2) = 151.37118 as the bid. The ask is
            // always 0.00002 higher, so no quote is crossed and refused.
            const Decimal bid = Decimal::fromString(openPrices[s]).add(
                Decimal::fromString(steps[frame % 6]).multiply(Decimal::fromString(std::to_string(frame % 5 + 1))));
            const std::string bidText = bid.toPlainString();
            const std::string askText = bid.add(Decimal::fromString("0.00002")).toPlainString();
            service().socket_onReceivedLatestQuotation(quote(symbols[s], askText.c_str(), bidText.c_str()));
        }
        const auto capital = service().capitalModel();
        ASSERT_TRUE(capital);
        EXPECT_EQ(capital->floatProfitLoss, freshSum());
        // The 1000 is the balance from the fixture; with a credit of 0, the floating profit is all
        // that is added to it.
        EXPECT_EQ(capital->equity, Decimal::fromString("1000").add(Decimal::fromString(freshSum())).toPlainString());
    }
    heard();

    (*service().positionArray())[1]->profit = "-4321.5";
    // No quote announced the profit just written by hand, so there is no changed place to go by.
    // The full calculation has to read every position again to find it.
    Access::calculateTotals();
    EXPECT_EQ(service().capitalModel()->floatProfitLoss, freshSum()) << "a full count reads every profit";
}

TEST_F(PXMMetaTraderACTManagerQuoteTest, QuotesReachTheCachedCapitalOnlyAfterAPause) {
    const auto moved = quote("EURUSD", "1.2", "1.2");
    service().socket_onReceivedLatestQuotation(moved);
    auto& cache = PXMCacheManager::sharedManager();
    // The fixture sets capital and positions without calculating totals, so a cached copy at this
    // point could only have come from the quote.
    EXPECT_FALSE(cache.objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital))
        << "not written on every quote";
    advance(PXMMetaTraderACTManager::kCapitalCacheDelayMs - 1);
    // The second quote arrives 1 ms before the write is due and doesn't push it back: the write
    // comes kCapitalCacheDelayMs after the first quote. It stores the capital as it stands at that
    // moment, so the second quote is included.
    const auto again = quote("EURUSD", "1.3", "1.3");
    service().socket_onReceivedLatestQuotation(again);
    EXPECT_FALSE(cache.objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital));

    advance(1);
    const auto cached = cache.objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital);
    ASSERT_TRUE(cached) << "written once the quotes pause";
    // Comparing the whole JSON covers every stored field at once, not just the equity.
    EXPECT_EQ(cached->toJSONString(), service().capitalModel()->toJSONString()) << "with the latest quote in";
}

}  // namespace

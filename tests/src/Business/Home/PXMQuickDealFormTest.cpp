/*
 * Drives the quick deal form from trade parameters and quotes to the order it would send. makeForm
 * builds a form with its symbol detail but no prices, applyQuote supplies them, and the setters
 * change side, lots, pending price and limits. The results are read from submitModel,
 * currentMargin, validate and submitTitle. Prices and volumes travel as decimal texts, so some
 * checks compare the exact digits and others, through expectSameDecimal, just the value.
 */
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Text = std::optional<std::string>;
using Check = PXMQuickDealForm::Check;

constexpr int64_t kBuy = PXMSubmitDTO::kSideBuy;
constexpr int64_t kSell = PXMSubmitDTO::kSideSell;

// Each call returns a new object, so a test can change single keys without affecting another. The
// worked numbers below rest on the tick size 0.00001, five price digits, limit level 20, contract
// size 100000 and leverage 100.
Json tradeInfo() {
    return Json{{"tickSize", "0.00001"},   {"priceScale", 5},         {"limitLevel", 20},
                {"minVolume", "0.01"},     {"maxVolume", "50"},       {"volumeSize", "0.01"},
                {"volumeScale", 2},        {"volumeInterval", "0.01,0.1,1,5"},
                {"contractSize", "100000"}, {"initialMarginRate", "1"}, {"leverage", 100},
                {"type", "FOREX"},         {"marginAskExchangeRate", "1"}, {"marginBidExchangeRate", "1"},
                {"tradeOpen", true}};
}

PXMSymbolDetailNewDTO detailWith(const Json& info) {
    Json detail{{"symbolCode", "EURUSD"}};
    // A null info leaves the whole trade block out, which is how the form without parameters is
    // made further down.
    if (!info.is_null()) detail["symbolTradeInfoDTO"] = info;
    return *PXMBaseDTO::modelWithJSON<PXMSymbolDetailNewDTO>(detail);
}

// The detail is set before the form is returned, but no quote is: until applyQuote succeeds, both
// prices are missing.
std::shared_ptr<PXMQuickDealForm> makeForm(int64_t side, bool pending, const Json& info = tradeInfo()) {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    auto form = std::make_shared<PXMQuickDealForm>(symbol, side, "0.01", std::nullopt, std::nullopt, pending, "new");
    form->setSymbolDetail(detailWith(info));
    return form;
}

// The ask comes before the bid. Swapping them compiles without complaint and reverses what the
// side tests expect.
PXMLatestMarketDTO quote(const std::string& symbol, const std::string& ask, const std::string& bid) {
    PXMLatestMarketDTO market;
    market.s = symbol;
    market.a = ask;
    market.b = bid;
    return market;
}

// Decimal texts compare by value: "1.0853" equals "1.08530".
void expectSameDecimal(const Text& actual, const Text& expected) {
    // Two missing values count as equal. A failed assertion here leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(PXMMarketUtil::compare(actual, expected), 0) << *actual << " vs " << *expected;
    }
}

struct SideCase {
    int64_t side;
    const char* opening;
    const char* closing;
};

class QuickDealSidePrices : public ::testing::TestWithParam<SideCase> {};

// A buy opens at the ask and closes at the bid, a sell the other way round. At 1.2345 / 1.2343 a
// buy is ordered at 1.2345 and a sell at 1.2343.
TEST_P(QuickDealSidePrices, OpeningSidePricesTheOrderAndClosingSideTheLimits) {
    const auto& param = GetParam();
    auto form = makeForm(param.side, false);
    ASSERT_TRUE(form->applyQuote(quote("EURUSD", "1.2345", "1.2343")));
    EXPECT_EQ(form->CurrentSidePrice(), param.opening);
    EXPECT_EQ(form->closingSidePrice(), param.closing);
    ASSERT_EQ(form->validate(true), Check::ok);
    EXPECT_EQ(form->submitModel()->price, param.opening);
}

INSTANTIATE_TEST_SUITE_P(BySide, QuickDealSidePrices,
                         ::testing::Values(SideCase{kBuy, "1.2345", "1.2343"}, SideCase{kSell, "1.2343", "1.2345"}));

struct DefaultCase {
    const char* name;
    int64_t side;
    int64_t limitLevel;
    bool pending;
    // Null means that no pending price is typed, unlike "0", which is passed to the form.
    const char* pendingPrice;
    const char* stopLoss;
    const char* takeProfit;
};

class QuickDealDefaults : public ::testing::TestWithParam<DefaultCase> {};

// The distance is the limit level times 1.5, cut to whole ticks: level 20 gives 30 ticks, or
// 0.00030, and level 1 gives one. A market buy measures from the bid, so 1.08500 yields a stop
// loss of 1.08470 and a take profit of 1.08530. A sell measures from the ask, with the two
// directions swapped.
TEST_P(QuickDealDefaults, LimitLevelAndAHalfWholeTicksFromTheReference) {
    const auto& param = GetParam();
    Json info = tradeInfo();
    info["limitLevel"] = param.limitLevel;
    auto form = makeForm(param.side, param.pending, info);
    // The quote and any pending price are in place before the limits are switched on, so the
    // defaults have a reference to start from.
    form->applyQuote(quote("EURUSD", "1.08520", "1.08500"));
    if (param.pendingPrice) form->setPendingPrice(param.pendingPrice);
    form->setStopLossOn(true);
    form->setTakeProfitOn(true);
    // As the rows show them and the order sends them: at the symbol's digits.
    EXPECT_EQ(form->submitModel()->stopLoss, param.stopLoss);
    EXPECT_EQ(form->submitModel()->takeProfit, param.takeProfit);
    // Switching a limit off removes its price as well as its flag, so no old price stays in the
    // order.
    form->setStopLossOn(false);
    EXPECT_FALSE(form->submitModel()->stopLoss);
    EXPECT_FALSE(form->submitModel()->enableStopLoss);
}

// A pending price of zero counts as none and falls back to the market: for the sell, 1.08520 +
// 0.00030 = 1.08550. The names become part of the test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, QuickDealDefaults,
    ::testing::Values(
        // Buy: from the bid 1.08500; sell: from the ask 1.08520.
        DefaultCase{"BuyLevel20", kBuy, 20, false, nullptr, "1.08470", "1.08530"},
        DefaultCase{"SellLevel20", kSell, 20, false, nullptr, "1.08550", "1.08490"},
        DefaultCase{"BuyLevel0", kBuy, 0, false, nullptr, "1.08500", "1.08500"},
        DefaultCase{"BuyLevel1", kBuy, 1, false, nullptr, "1.08499", "1.08501"},
        // 3 × 1.5 = 4.5 is cut to 4 ticks.
        DefaultCase{"BuyLevel3", kBuy, 3, false, nullptr, "1.08496", "1.08504"},
        DefaultCase{"PendingFromItsPrice", kBuy, 20, true, "1.09000", "1.08970", "1.09030"},
        // Typed without its zeros.
        DefaultCase{"PendingFromItsShortPrice", kBuy, 20, true, "1.09", "1.08970", "1.09030"},
        DefaultCase{"PendingPriceZeroUsesTheMarket", kSell, 20, true, "0", "1.08550", "1.08490"}),
    [](const auto& test) { return std::string(test.param.name); });

struct MarginCase {
    const char* name;
    const char* type;
    int64_t leverage;
    // No value means that a margin cannot be worked out, which is distinct from a margin of zero.
    Text margin;
};

class QuickDealMargin : public ::testing::TestWithParam<MarginCase> {};

// The base is 0.01 lots × 100000 = 1000. FOREX divides it by the leverage, giving 10; CFD_LEVERAGE
// also multiplies by the price 2, giving 20; CFD takes the price without the leverage, giving
// 2000; another type keeps 1000. With a leverage of zero, the two types that divide by it give no
// margin.
TEST_P(QuickDealMargin, ByCalculationTypeAndNeverDividingByZero) {
    const auto& param = GetParam();
    Json info = tradeInfo();
    info["type"] = param.type;
    info["leverage"] = param.leverage;
    auto form = makeForm(kBuy, false, info);
    // Ask and bid differ so that the side shows in the result: a buy priced at the bid would give
    // 19 instead of 20 for CFD_LEVERAGE.
    form->applyQuote(quote("EURUSD", "2", "1.9"));
    expectSameDecimal(form->currentMargin(), param.margin);
}

INSTANTIATE_TEST_SUITE_P(Table, QuickDealMargin,
                         ::testing::Values(MarginCase{"Forex", "FOREX", 100, "10"},
                                           MarginCase{"CfdLeverage", "CFD_LEVERAGE", 100, "20"},
                                           MarginCase{"Cfd", "CFD", 100, "2000"},
                                           MarginCase{"Other", "STOCK", 100, "1000"},
                                           MarginCase{"ForexLeverageZero", "FOREX", 0, std::nullopt},
                                           MarginCase{"CfdLeverageZero", "CFD_LEVERAGE", 0, std::nullopt}),
                         [](const auto& test) { return std::string(test.param.name); });

// The link appears when the free margin is below the 10 needed; exactly 10 is enough to hide it.
// updateDepositHeight returns the change in height and not the height itself, so it gives 0 when
// the state is the same as the time before.
TEST(QuickDealDeposit, LinkFollowsTheFreeMarginAndTheSheetHeightWithIt) {
    auto form = makeForm(kBuy, false);
    form->applyQuote(quote("EURUSD", "1.2", "1.1"));  // FOREX: margin 10, whatever the price
    struct Step {
        const char* freeMargin;
        uint64_t state;
        double heightChange;
    };
    // The steps share one form and depend on their order: the first 40 assumes a link hidden at
    // the start, and each later change follows from the step before.
    const Step steps[] = {{"9.99", PXMQuickDealForm::kDepositShown, 40},
                          {"10", PXMQuickDealForm::kDepositHidden, -40},
                          {"500", PXMQuickDealForm::kDepositHidden, 0},
                          {"3", PXMQuickDealForm::kDepositShown, 40},
                          {"2", PXMQuickDealForm::kDepositShown, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.freeMargin);
        const uint64_t state = form->depositState(std::string(step.freeMargin));
        EXPECT_EQ(state, step.state);
        EXPECT_EQ(form->updateDepositHeight(state), step.heightChange);
    }
}

struct LotsCase {
    Text lots;
    Text step;
    bool valid;
};

class QuickDealLots : public ::testing::TestWithParam<LotsCase> {};

// Lots must be above zero and a whole multiple of the step: 0.02 fits a step of 0.01, 0.015 does
// not. An empty or missing step drops the second condition, so 0.015 then passes.
TEST_P(QuickDealLots, AboveZeroOnTheStep) {
    EXPECT_EQ(PXMQuickDealForm::lotsAreValid(GetParam().lots, GetParam().step), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Table, QuickDealLots,
                         ::testing::Values(LotsCase{"0", "0.01", false}, LotsCase{"", "0.01", false},
                                           LotsCase{std::nullopt, "0.01", false}, LotsCase{"-0.01", "0.01", false},
                                           LotsCase{"0.015", "0.01", false}, LotsCase{"abc", "0.01", false},
                                           LotsCase{"0.02", "0.01", true}, LotsCase{"0.015", "", true},
                                           LotsCase{"0.015", std::nullopt, true}));

TEST(QuickDealValidation, ChecksInOrderAndSubmitsOnce) {
    // The lambda is called on the spot to hand makeForm a changed copy of the trade parameters.
    auto closed = makeForm(kBuy, false, [] {
        Json info = tradeInfo();
        info["tradeOpen"] = false;
        return info;
    }());
    closed->applyQuote(quote("EURUSD", "1.2", "1.1"));
    EXPECT_EQ(closed->validate(true), Check::marketClosed);

    auto pending = makeForm(kBuy, true, [] {
        Json info = tradeInfo();
        info["tradeOpen"] = false;
        return info;
    }());
    pending->applyQuote(quote("EURUSD", "1.2", "1.1"));
    // The market is closed here too, but that does not stop a pending order; what stops it is the
    // price that was never typed.
    EXPECT_EQ(pending->validate(false), Check::invalidPendingPrice);
    // The pending price is still missing, so this shows that wrong lots are reported ahead of it.
    pending->setLots("0.015");
    EXPECT_EQ(pending->validate(true), Check::invalidLots);

    auto market = makeForm(kBuy, false);
    market->applyQuote(quote("EURUSD", "1.2", "1.1"));
    ASSERT_EQ(market->validate(true), Check::ok);
    EXPECT_TRUE(market->beginSubmit());
    // Nothing has ended the first submission, so a second tap must be turned down.
    EXPECT_FALSE(market->beginSubmit());
}

TEST(QuickDealBadInput, BrokenAnswersLeaveTheFormUsableAndNeverHalfFilled) {
    auto form = makeForm(kBuy, false);
    // A quote of another symbol, and a price answer without this symbol, change nothing.
    EXPECT_FALSE(form->applyQuote(quote("GBPUSD", "1.3", "1.29")));
    // This record has a valid ask but the wrong symbol, so a price taken without comparing symbols
    // would show up below as "1.3".
    PXMSymbolDTO other;
    other.symbolCode = "GBPUSD";
    other.ask = "1.3";
    EXPECT_FALSE(form->applyPriceList({other}));
    EXPECT_EQ(PXMQuickDealForm::shownPrice(form->symbolModel()->ask), "--");

    // Empty and broken prices are no quote: with none known yet the prices
    // stay missing, shown as "--", and nothing is sent.
    EXPECT_FALSE(form->applyQuote(quote("EURUSD", "", "abc")));
    EXPECT_EQ(PXMQuickDealForm::shownPrice(form->symbolModel()->ask), "--");
    EXPECT_EQ(PXMQuickDealForm::shownPrice(form->symbolModel()->bid), "--");
    EXPECT_FALSE(form->currentMargin());
    EXPECT_EQ(form->validate(true), Check::missingPrice);
    // Known prices stay through a broken quote, with either side broken.
    ASSERT_TRUE(form->applyQuote(quote("EURUSD", "1.2345", "1.2343")));
    // A quote is taken whole or not at all. The first one has a usable bid of 1.2344, yet the bid
    // stays at 1.2343 because its ask is broken; the second is the reverse.
    for (const auto& broken : {quote("EURUSD", "1.23x", "1.2344"), quote("EURUSD", "1.2346", "")}) {
        EXPECT_FALSE(form->applyQuote(broken));
        EXPECT_EQ(PXMQuickDealForm::shownPrice(form->symbolModel()->ask), "1.2345");
        EXPECT_EQ(PXMQuickDealForm::shownPrice(form->symbolModel()->bid), "1.2343");
    }

    // A detail without trade parameters: no lots, no margin, a closed market.
    auto bare = makeForm(kBuy, false, Json());
    bare->applyQuote(quote("EURUSD", "1.2", "1.1"));
    EXPECT_EQ(bare->submitModel()->lots, "");
    EXPECT_FALSE(bare->currentMargin());
    // The lots are empty as well, but for a market order the closed market is reported first.
    EXPECT_EQ(bare->validate(true), Check::marketClosed);
}

// Choosing the side already set returns false. A real change keeps the order record and works out
// anew the limits that are on: the take profit goes from the buy's 1.08530 to 1.08520 - 0.00030 =
// 1.08490. A limit that was off stays off.
TEST(QuickDealSide, OneRecordForBothSidesWithFreshDefaults) {
    auto form = makeForm(kBuy, false);
    form->applyQuote(quote("EURUSD", "1.08520", "1.08500"));
    // Held on to so that the check after the change can tell an updated record from a replaced
    // one.
    const auto record = form->submitModel();
    form->setTakeProfitOn(true);
    EXPECT_FALSE(form->setSide(kBuy));
    ASSERT_TRUE(form->setSide(kSell));
    EXPECT_EQ(form->submitModel(), record);
    expectSameDecimal(form->submitModel()->takeProfit, std::string("1.0849"));
    EXPECT_FALSE(form->submitModel()->stopLoss);
}

// The submit button names the price the order is placed at: the market's
// for a market order, the one typed for a pending order.
TEST(QuickDealSubmitTitle, NamesThePriceTheOrderIsPlacedAt) {
    struct Case {
        const char* name;
        int64_t side;
        bool pending;
        Text pendingPrice;
        // A localization key and not the words themselves; they are looked up when the case runs,
        // so the test holds in any language.
        const char* words;
        const char* price;
    };
    const Case cases[] = {
        {"market buy", kBuy, false, std::nullopt, "Deal_Buy", "1.2345"},
        {"market sell", kSell, false, std::nullopt, "Deal_Sell", "1.2343"},
        {"buy limit", kBuy, true, "1.20000", "Deal_Buy", "1.20000"},
        {"sell stop", kSell, true, "1.21000", "Deal_Sell", "1.21000"},
        // The order goes, and is announced, at the symbol's digits.
        {"pending price typed without its zeros", kSell, true, "1.21", "Deal_Sell", "1.21000"},
        {"pending price typed whole", kBuy, true, "1", "Deal_Buy", "1.00000"},
        {"pending price not typed yet", kBuy, true, "", "Deal_Buy", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = makeForm(c.side, c.pending);
        ASSERT_TRUE(form->applyQuote(quote("EURUSD", "1.2345", "1.2343")));
        // An empty text is still set, which gives the "--" case, while the market cases set
        // nothing.
        if (c.pendingPrice) form->setPendingPrice(*c.pendingPrice);
        const std::string words = BundleEx::localized(c.words);
        // True adds a space and the price to the words, false gives the words alone. The price has
        // the symbol's five digits, so a typed "1" reads "1.00000".
        EXPECT_EQ(form->submitTitle(true), words + " " + c.price);
        EXPECT_EQ(form->submitTitle(false), words);
    }
}

TEST(QuickDealOptions, CommaSeparatedPresets) {
    // The empty piece between two commas is dropped, so four pieces give three options; a missing
    // text gives none.
    EXPECT_EQ(PXMQuickDealForm::volumeOptions(std::string("0.01,0.1,,1")),
              (std::vector<std::string>{"0.01", "0.1", "1"}));
    EXPECT_TRUE(PXMQuickDealForm::volumeOptions(std::nullopt).empty());
}

}  // namespace

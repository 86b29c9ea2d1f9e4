#include "Business/Other/Follow/DTO/PXMMasterFollowBonusDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

PXMMasterFollowListDTO followOrder(const Json& json) {
    auto record = PXMBaseDTO::modelWithJSON<PXMMasterFollowListDTO>(json);
    EXPECT_TRUE(record.has_value());
    return record.value_or(PXMMasterFollowListDTO{});
}

struct FollowOracleCase {
    const char* direction;
    const char* openPrice;
    const char* answerAsk;
    const char* answerBid;
    const char* quoteAsk;  // "": no quote arrives
    const char* quoteBid;
    const char* openVolume;
    const char* surplusVolume;
    bool alreadyCloseAll;
    const char* askRate;
    const char* bidRate;
    const char* commission;
    const char* storage;
    const char* contractSize;
    const char* currentPrice;
    const char* priceChange;
    int64_t compare;
    const char* changeRate;
    const char* profitWithOutStorage;
    const char* profit;
};

#include "../../../../../data/follow_oracle.inc"

// Worked out by Python's decimal module (tests/data/make_follow_oracle.py)
// over both sides, 2, 3 and 5 digits, rates equal, apart or missing, orders
// open, closed in part and closed in full, and the worked examples.
TEST(PXMMasterFollowListDTOTest, LoadingAndRepricingMatchTheDecimalOracle) {
    for (const FollowOracleCase& c : kFollowOracle) {
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.openPrice << " answer " << c.answerAsk << "/"
                                          << c.answerBid << " quote " << c.quoteAsk << "/" << c.quoteBid << " lots "
                                          << c.openVolume << "/" << c.surplusVolume << " rates " << c.askRate << "/"
                                          << c.bidRate);
        Json json = {{"direction", c.direction},   {"openPrice", c.openPrice},     {"openVolume", c.openVolume},
                     {"surplusVolume", c.surplusVolume}, {"alreadyCloseAll", c.alreadyCloseAll},
                     {"contractSize", c.contractSize},   {"commission", c.commission}, {"storage", c.storage},
                     {"profit", "12.340000"},  {"askExchangeRate", c.askRate}, {"bidExchangeRate", c.bidRate}};
        if (*c.answerAsk) json["askPrice"] = c.answerAsk;
        if (*c.answerBid) json["bidPrice"] = c.answerBid;
        PXMMasterFollowListDTO record = followOrder(json);
        if (*c.quoteAsk) record.syncAsk(c.quoteAsk, c.quoteBid);
        EXPECT_EQ(record.currentPrice, c.currentPrice);
        EXPECT_EQ(record.u_priceChange, c.priceChange);
        EXPECT_EQ(record.u_priceCompareResult, c.compare);
        EXPECT_EQ(record.u_priceChangeRate, c.changeRate);
        EXPECT_EQ(record.u_profitWithOutStorage, c.profitWithOutStorage);
        EXPECT_EQ(record.profit, c.profit);
    }
}

// The server sends numbers where texts are declared and words where numbers
// are: every figure stays a decimal, never NaN, and what cannot be worked out
// keeps the server's value.
TEST(PXMMasterFollowListDTOTest, BadFiguresNeverTurnIntoNaN) {
    const Json json = {{"direction", "BUY"},        {"openPrice", "abc"},       {"bidPrice", 1.25},
                       {"askPrice", "1.26"},        {"surplusVolume", "lots"},  {"contractSize", "100000"},
                       {"askExchangeRate", "null"}, {"bidExchangeRate", "1"},   {"profit", "x"},
                       {"profitPercent", 12.5},     {"commission", {{"a", 1}}}, {"storage", "-"}};
    PXMMasterFollowListDTO record = followOrder(json);
    EXPECT_EQ(record.openPrice, "0");
    EXPECT_EQ(record.currentPrice, "1.25");
    EXPECT_EQ(record.profit, "0") << "a profit that is no number reads 0";
    EXPECT_EQ(record.profitPercent, "12.5");
    EXPECT_EQ(record.u_priceChangeRate, "") << "no rate against an opening price of 0";
    // Rates arrive: the profit is worked out, the lots that are no number counting as 0.
    record.syncProfitRateWithAskRate("1", "1");
    EXPECT_EQ(record.profit, "0");
    record.syncAsk("1.3", "nan");
    EXPECT_EQ(record.currentPrice, "1.25") << "a quote whose price is no number re-prices nothing";
    EXPECT_EQ(record.u_priceChange, "1.25");
    for (const std::string& text : {record.u_priceChange, record.profit, record.u_profitWithOutStorage}) {
        EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
    }
}

TEST(PXMMasterFollowListDTOTest, OnlyAQuoteThatMovesTheClosingSideRepricesAndAFullyClosedOrderTakesNone) {
    PXMMasterFollowListDTO buy = followOrder({{"direction", "BUY"},
                                              {"openPrice", "1.2"},
                                              {"bidPrice", "1.2"},
                                              {"askPrice", "1.21"},
                                              {"surplusVolume", "1"},
                                              {"contractSize", "100"},
                                              {"askExchangeRate", "1"},
                                              {"bidExchangeRate", "1"},
                                              {"profit", "7"}});
    EXPECT_EQ(buy.profit, "0") << "worked out at load";
    buy.profit = "marker";
    buy.syncAsk("1.3", "1.2");  // the ask moved, the bid did not
    EXPECT_EQ(buy.profit, "marker");
    buy.syncAsk("1.3", "1.25");
    EXPECT_EQ(buy.profit, "5");
    EXPECT_EQ(buy.side(), 0);

    PXMMasterFollowListDTO closed = followOrder({{"direction", "SELL"},
                                                 {"openPrice", "1.2"},
                                                 {"askPrice", "1.1"},
                                                 {"openVolume", "2"},
                                                 {"surplusVolume", "0"},
                                                 {"alreadyCloseAll", true},
                                                 {"contractSize", "100"},
                                                 {"askExchangeRate", "1"},
                                                 {"bidExchangeRate", "1"}});
    EXPECT_EQ(closed.volume(), "2");
    EXPECT_EQ(closed.profit, "20") << "closed in full: the lots opened";
    closed.syncAsk("1.0", "0.99");
    EXPECT_EQ(closed.currentPrice, "1.1");
    EXPECT_EQ(closed.side(), 1);
}

// The home page keeps its first page as the records' JSON: read back, each
// is worked out again from the prices it was stored with.
TEST(PXMMasterFollowListDTOTest, ARecordReadBackFromItsJSONIsWorkedOutAgain) {
    PXMMasterFollowListDTO record = followOrder({{"direction", "BUY"},
                                                 {"followOrderId", "F-1"},
                                                 {"openPrice", "1.2000"},
                                                 {"bidPrice", "1.2050"},
                                                 {"askPrice", "1.2052"},
                                                 {"surplusVolume", "0.1"},
                                                 {"contractSize", "100000"},
                                                 {"askExchangeRate", "1"},
                                                 {"bidExchangeRate", "1"},
                                                 {"followPeopleCount", 3}});
    const auto copy = PXMBaseDTO::modelWithJSONString<PXMMasterFollowListDTO>(record.toJSONString());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->followOrderId, "F-1");
    EXPECT_EQ(copy->followPeopleCount, 3);
    EXPECT_EQ(copy->currentPrice, "1.205");
    EXPECT_EQ(copy->u_priceChangeRate, "0.42%");
    EXPECT_EQ(copy->profit, "50");
}

std::vector<PXMMasterFollowBonusDTO> tiers(const Json& json) { return PXMMasterFollowBonusDTO::tiersWithJSON(json); }

TEST(PXMMasterFollowBonusDTOTest, TheCashbackIsTheRewardOfTheTierThatHoldsTheLots) {
    const Json ordered = Json::parse(R"([{"startVolume":0,"endVolume":1,"reward":1},
        {"startVolume":1,"endVolume":5,"reward":3},{"startVolume":5,"endVolume":10,"reward":8}])");
    const Json gaps = Json::parse(R"([{"startVolume":1,"endVolume":2,"reward":2},
        {"startVolume":3,"endVolume":5,"reward":4}])");
    const Json unordered = Json::parse(R"([{"startVolume":5,"endVolume":10,"reward":8},
        {"startVolume":0,"endVolume":10,"reward":9},{"startVolume":0,"endVolume":5,"reward":3}])");
    const Json odd = Json::parse(R"([{"startVolume":"0","endVolume":"2","reward":"2.5"},
        {"startVolume":2,"endVolume":4,"reward":0},{"startVolume":4,"endVolume":6,"reward":-1},
        {"startVolume":"six","reward":7}])");
    struct Case {
        const char* name;
        const Json& tiers;
        const char* lots;
        const char* reward;
    };
    const Case cases[] = {
        {"inside the first tier", ordered, "0.5", "1"},
        {"a lower bound belongs to its tier", ordered, "1", "3"},
        {"just below an upper bound", ordered, "9.99", "8"},
        {"at the highest end", ordered, "10", "8"},
        {"far above every tier", ordered, "50", "8"},
        {"no lots", ordered, "0", "0"},
        {"lots that are no number", ordered, "", "0"},
        {"in a gap between tiers", gaps, "2.5", "0"},
        {"below the first tier", gaps, "0.5", "0"},
        {"the first tier in order that holds the lots wins", unordered, "6", "8"},
        {"and the other that holds them is not read", unordered, "1", "9"},
        {"above all: the tier that ends highest, the first of equal ends", unordered, "10", "8"},
        {"a fractional reward", odd, "1", "2.5"},
        {"a reward of 0", odd, "3", "0"},
        {"a negative reward", odd, "5", "-1"},
        {"a tier without an end ends at 0", odd, "6.5", "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PXMMasterFollowBonusDTO::rewardForLots(tiers(c.tiers), c.lots).toPlainString(), c.reward) << c.name;
    }
    EXPECT_TRUE(tiers(Json::object()).empty()) << "an entry that is not an array has no tiers";
    EXPECT_TRUE(PXMMasterFollowBonusDTO::rewardForLots({}, "3").isZero());
}

}  // namespace

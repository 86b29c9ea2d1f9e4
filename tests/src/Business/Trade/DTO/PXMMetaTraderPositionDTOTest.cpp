/*
 * Follows an open position from its JSON through quotes, rate changes and the cache. A quote sets
 * the closing price, and from it come the price change, its percentage, the profit before swap and
 * the profit; both ways of feeding a quote are run through the same cases where it matters. Most
 * cases start from the record made by eurusd, whose numbers are small enough to check by hand. The
 * last part compares with a generated table and checks the decimal value that sums take from the
 * profit text.
 */
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Util/QuotePrices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// 0.1 lots of EURUSD opened at 1.1000, the profit currency converting at 1
// for gains and 1.5 for losses, so that a wrong rate shows in the profit.
Json eurusd(const std::string& direction) {
    // The parts agree with each other: at the open price the gain is 0, less the commission of 0.7
    // and with the swap of -1.2 that is the -1.9 given as profit. With 0.1 lots of 100000, a move
    // of 0.0001 is worth 1 before the rate.
    return {{"orderId", 7001},       {"symbol", "EURUSD"},      {"direction", direction},
            {"openPrice", "1.1000"}, {"currentPrice", "1.1000"}, {"volume", "0.1"},
            {"contractSize", "100000"}, {"commission", "0.7"},   {"storage", "-1.2"},
            {"profit", "-1.9"},      {"profitAskExchangeRate", "1.5"}, {"profitBidExchangeRate", "1"},
            {"profitCurrency", "USD"}};
}

// Decodes the record, which also runs the step that works out the derived values. A failed decode
// is reported and gives a default record, so the caller's checks still run.
PXMMetaTraderPositionDTO position(const Json& json) {
    auto record = PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json);
    EXPECT_TRUE(record.has_value());
    return record.value_or(PXMMetaTraderPositionDTO());
}

// The two roads of a quote frame into a position: its own texts, or the
// prices that the trading-account service reads once for all the positions
// on the symbol. Both must leave every figure alike.
using Reprice = void (*)(PXMMetaTraderPositionDTO&, const std::string& ask, const std::string& bid);
// The lambdas capture nothing, which is what lets them convert to the plain function pointer type.
// The label goes into the trace to tell which path failed.
const std::vector<std::pair<const char*, Reprice>> kRepricePaths = {
    {"texts", [](PXMMetaTraderPositionDTO& record, const std::string& ask, const std::string& bid) {
         record.syncAsk(ask, bid);
     }},
    {"prices read once", [](PXMMetaTraderPositionDTO& record, const std::string& ask, const std::string& bid) {
         record.syncQuote(QuotePrices(ask, bid));
     }},
};

TEST(PXMMetaTraderPositionDTOTest, QuoteRepricesAtTheClosingSideAndRate) {
    struct Case {
        const char* label;
        const char* direction;
        const char* ask;
        const char* bid;
        const char* currentPrice;
        const char* priceChange;
        int64_t compare;
        const char* changeRate;
        const char* profitWithOutStorage;
        const char* profit;
    };
    // First row: 1.1050 less 1.1000 is 0.005, times 10000 units is 50, at the bid rate of 1 still
    // 50; less the commission of 0.7 it is 49.3, and with the swap 48.1. Second row: the sell
    // closes at the ask and loses 52, which the ask rate turns into 78, so -78.7 and -79.9. The
    // price change has the sign of the market's move, not of the gain, so the losing sell shows
    // 0.0052 and a compare result of 1.
    const std::vector<Case> cases = {
        {"buy gains at the bid, bid rate", "BUY", "1.1052", "1.1050", "1.1050", "0.005", 1, "0.45%", "49.3", "48.1"},
        {"sell loses at the ask, ask rate", "SELL", "1.1052", "1.1050", "1.1052", "0.0052", 1, "0.47%", "-78.7",
         "-79.9"},
        {"buy loses, ask rate", "BUY", "1.0952", "1.0950", "1.0950", "-0.005", -1, "-0.45%", "-75.7", "-76.9"},
        {"sell gains, bid rate", "SELL", "1.0950", "1.0948", "1.0950", "-0.005", -1, "-0.45%", "49.3", "48.1"},
        {"back at the open price", "BUY", "1.1002", "1.10", "1.10", "0", 0, "0.00%", "-0.7", "-1.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PXMMetaTraderPositionDTO record = position(eurusd(c.direction));
        // The closing price is stored as the text of the quote, so "1.10" stays "1.10" here,
        // whereas decoding would have shortened it.
        record.syncAsk(c.ask, c.bid);
        EXPECT_EQ(record.currentPrice, c.currentPrice);
        EXPECT_EQ(record.u_priceChange(), c.priceChange);
        EXPECT_EQ(record.u_priceCompareResult, c.compare);
        EXPECT_EQ(record.u_priceChangeRate(), c.changeRate);
        EXPECT_EQ(record.u_profitWithOutStorage(), c.profitWithOutStorage);
        EXPECT_EQ(record.profit, c.profit);
    }
}

TEST(PXMMetaTraderPositionDTOTest, DecodingNormalisesPricesWithoutLosingDigits) {
    struct Case {
        const char* label;
        Json sent;  // as currentPrice
        const char* current;
    };
    // Digits must survive beyond the five that EURUSD is usually quoted with. The number 0.00001
    // is the delicate one, because JSON output may write it as 1e-05 and the record needs the
    // plain form. An absent price becomes "0", while one that is sent but is no number becomes
    // empty.
    const std::vector<Case> cases = {
        {"trailing zeros dropped", "1.234500", "1.2345"},
        {"a seventh decimal kept", "1.1050499", "1.1050499"},
        {"eight decimals kept", "0.00012345", "0.00012345"},
        {"a whole number", "2000.00", "2000"},
        {"a number in the JSON", 1.10504999, "1.10504999"},
        {"a number in exponent form", 0.00001, "0.00001"},
        {"missing", nullptr, "0"},
        {"a word", "abc", ""},
        {"an object", Json::object(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json json = eurusd("BUY");
        // Null in the table stands for a field that is not there, so the key is removed instead of
        // being sent as null.
        if (c.sent.is_null()) {
            json.erase("currentPrice");
        } else {
            json["currentPrice"] = c.sent;
        }
        EXPECT_EQ(position(json).currentPrice, c.current);
    }
}

TEST(PXMMetaTraderPositionDTOTest, DecodingWorksOutDerivedValues) {
    Json json = eurusd("BUY");
    json["currentPrice"] = "1.10505";
    json["profit"] = "12.3400";
    json["limitLevel"] = 10;
    json["tickSize"] = "0.00001";
    json["mark"] = {{"markType", "LOSS_PROTECTION"}, {"markTitle", "Covered"}, {"markContent", "Up to 50 USD"}};
    // Without the ask rate the profit is not worked out, even though this gain of 0.00505 would
    // convert at the bid rate, which is present. The profit as sent is kept and loses just its
    // trailing zeros.
    json.erase("profitAskExchangeRate");
    const PXMMetaTraderPositionDTO record = position(json);
    EXPECT_EQ(record.openPrice, "1.1");
    EXPECT_EQ(record.profit, "12.34") << "no ask rate: the server's profit stays";
    EXPECT_EQ(record.u_priceChange(), "0.00505");
    // Ten limit levels of one tick each: 10 times 0.00001.
    EXPECT_EQ(record.u_limitLevelPrice, "0.0001");
    ASSERT_TRUE(record.u_mark.has_value());
    EXPECT_TRUE(record.u_mark->isLossProtection());
    EXPECT_EQ(record.u_mark->markContent, "Up to 50 USD");
    EXPECT_FALSE(position(eurusd("BUY")).u_mark.has_value()) << "no mark, no mark record";
}

// Fields that arrive broken decode as empty; figures that need them show
// "--" or keep the server's profit, and nothing is summed over a made-up 0.
TEST(PXMMetaTraderPositionDTOTest, BrokenFieldsLeaveTheirFiguresOpen) {
    struct Case {
        const char* label;
        const char* key;
        Json value;
        const char* changeRate;
        const char* profit;
    };
    // In the rows that end at "-1.9" a factor of the profit is missing or unreadable, so the sent
    // profit stays, while the percentage needs no more than the two prices. An open price of 0 is
    // a number, so it gives a profit of 11050 less 1.9, but no percentage, as that would divide by
    // it. An absent commission adds nothing: 50 less 1.2 is 48.8.
    const std::vector<Case> cases = {
        {"open price of 0: no rate, still a profit", "openPrice", "0", "--", "11048.1"},
        {"open price a word", "openPrice", "n/a", "--", "-1.9"},
        {"volume a word", "volume", "lots", "0.45%", "-1.9"},
        {"contract size an object", "contractSize", Json::object(), "0.45%", "-1.9"},
        {"bid rate missing: a gain stays the server's", "profitBidExchangeRate", nullptr, "0.45%", "-1.9"},
        {"bid rate a word", "profitBidExchangeRate", "one", "0.45%", "-1.9"},
        {"commission missing counts as none", "commission", nullptr, "0.45%", "48.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json json = eurusd("BUY");
        // Null is sent as a value here, unlike in the test of the current price, where the key is
        // taken out.
        json[c.key] = c.value;
        PXMMetaTraderPositionDTO record = position(json);
        record.syncAsk("1.1052", "1.1050");
        EXPECT_EQ(record.u_priceChangeRate(), c.changeRate);
        EXPECT_EQ(record.profit, c.profit);
    }
}

TEST(PXMMetaTraderPositionDTOTest, AFrameThatIsNoPriceChangesNothing) {
    // The last two frames have a good bid beside a broken ask. A buy closes at the bid and could
    // use it, but must not: a frame counts when both its sides are prices.
    const std::vector<std::pair<const char*, const char*>> frames = {
        {"1.1052", ""}, {"1.1052", "abc"}, {"1.1052", "1.10.5"}, {"1.1052", "NaN"}, {"abc", "1.2000"}, {"", "1.2"}};
    for (const auto& [path, reprice] : kRepricePaths) {
        for (const auto& [ask, bid] : frames) {
            SCOPED_TRACE(std::string(path) + ": " + ask + "/" + bid);
            for (const char* direction : {"BUY", "SELL"}) {
                PXMMetaTraderPositionDTO record = position(eurusd(direction));
                reprice(record, "1.1052", "1.1050");
                // A copy by value, so the second quote cannot change what the record is compared
                // with.
                const PXMMetaTraderPositionDTO before = record;
                reprice(record, ask, bid);
                EXPECT_EQ(record.currentPrice, before.currentPrice) << direction;
                EXPECT_EQ(record.u_priceChange(), before.u_priceChange()) << direction;
                EXPECT_EQ(record.u_priceChangeRate(), before.u_priceChangeRate()) << direction;
                EXPECT_EQ(record.profit, before.profit) << direction;
            }
            PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
            reprice(record, "1.1052", "1.1050");
            EXPECT_EQ(record.profit, "48.1");
            // The same pairs now go in as rates. The bid rate must stay 1 even when the bid of the
            // pair is a good number, and the profit must stay with it.
            record.syncProfitRateWithAskRate(ask, bid);
            EXPECT_EQ(record.profitBidExchangeRate, "1") << "a rate frame alike";
            EXPECT_EQ(record.profit, "48.1");
        }
    }
}

// One record through a run of frames shows, after each, what a fresh record
// re-priced by that frame alone shows: the change rate of an earlier frame
// with the same rounded ratio, moved, back at the open price, after a frame
// that is no price, and with texts read after every frame or only now and then.
TEST(PXMMetaTraderPositionDTOTest, SuccessiveFramesShowWhatEachFrameAloneShows) {
    struct Frame {
        const char* ask;
        const char* bid;
        bool readBefore;  // the texts were read after the frame before
    };
    // From 1.1000: 1.1052, 1.10518 and 1.10519 all round to a ratio of 0.0047.
    const std::vector<Frame> frames = {
        {"1.1052", "1.1050", true},   {"1.1052", "1.1052", false}, {"1.10518", "1.10518", true},
        {"1.10519", "1.10519", true}, {"1.1012", "1.1010", false}, {"1.1000", "1.1000", false},
        {"1.1052", "abc", true},      {"1.1001", "1.1001", true},  {"1.0950", "1.0948", false},
        {"1.0951", "1.0949", true},
    };
    for (const auto& [path, reprice] : kRepricePaths) {
        for (const char* direction : {"BUY", "SELL"}) {
            // The live record goes through the whole run and may carry something over from an
            // earlier frame; the fresh one made for each frame cannot.
            PXMMetaTraderPositionDTO live = position(eurusd(direction));
            for (const Frame& frame : frames) {
                SCOPED_TRACE(std::string(path) + " " + direction + " " + frame.ask + "/" + frame.bid);
                // Reading the texts between two frames must make no difference to what the next
                // one shows. With the flag off, the frame before was not read, so a value worked
                // out on reading has been skipped once.
                if (frame.readBefore) {
                    EXPECT_FALSE(live.u_priceChange().empty());
                    EXPECT_FALSE(live.u_priceChangeRate().empty());
                }
                reprice(live, frame.ask, frame.bid);
                PXMMetaTraderPositionDTO alone = position(eurusd(direction));
                // Both sides at the live record's closing price, whichever side closes.
                reprice(alone, live.currentPrice, live.currentPrice);
                EXPECT_EQ(live.u_priceChange(), alone.u_priceChange());
                EXPECT_EQ(live.u_priceChangeRate(), alone.u_priceChangeRate());
                EXPECT_EQ(live.u_profitWithOutStorage(), alone.u_profitWithOutStorage());
                EXPECT_EQ(live.profit, alone.profit);
            }
        }
    }
}

TEST(PXMMetaTraderPositionDTOTest, CacheRoundTripWorksTheValuesOutAgain) {
    PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
    record.syncAsk("1.1052", "1.1050");
    const Json stored = record.toJSONObject();
    // The derived text must not be in the stored JSON, so the rebuilt record can only have it from
    // its own prices.
    EXPECT_FALSE(stored.contains("u_priceChange")) << "derived values are not the server's";
    const PXMMetaTraderPositionDTO rebuilt = position(stored);
    EXPECT_EQ(rebuilt.u_priceChange(), "0.005");
    EXPECT_EQ(rebuilt.profit, "48.1");
}

TEST(PXMMetaTraderPositionDTOTest, UnchangedPriceLeavesTheRecordAlone) {
    PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
    record.syncAsk("1.1052", "1.1050");
    // A text that no calculation could give works as a marker: if the next call re-priced the
    // record, it would be gone.
    record.profit = "server's";
    // The ask jumps, but the bid is the same text as before. For a buy that is no change, and the
    // call leaves the record as it is, marker included.
    record.syncAsk("1.2000", "1.1050");
    EXPECT_EQ(record.profit, "server's") << "a buy only follows the bid";
    // A new rate changes the profit at an unchanged price, so this call must not stop early as a
    // quote does: 50 at a rate of 2 is 100, less 1.9 gives 98.1.
    record.syncProfitRateWithAskRate("1.5", "2");
    EXPECT_EQ(record.profitBidExchangeRate, "2");
    EXPECT_EQ(record.profit, "98.1") << "a rate recomputes even without a price move";
}

// A gain of 0.01 with a bid rate of 1 would make 98.1, but the absent ask rate holds the profit at
// the 5 that was sent. The change and its percentage, 0.01 over 1.1, need no rate and still follow
// the quote.
TEST(PXMMetaTraderPositionDTOTest, WithoutAskRateOnlyThePriceChangeFollows) {
    Json json = eurusd("BUY");
    json.erase("profitAskExchangeRate");
    json["profit"] = "5";
    PXMMetaTraderPositionDTO record = position(json);
    record.syncAsk("1.2", "1.1100");
    EXPECT_EQ(record.u_priceChange(), "0.01");
    EXPECT_EQ(record.u_priceChangeRate(), "0.91%");
    EXPECT_EQ(record.profit, "5");
}

TEST(PXMMetaTraderPositionDTOTest, ExceedsStopLossOrTakeProfitWhenNearerThanTheOpenPrice) {
    struct Case {
        const char* label;
        const char* direction;
        const char* sl;
        const char* tp;
        const char* bid;
        bool exceeds;
    };
    // The distance from the price to a level is compared with its distance to the open price. At
    // 1.1060 the take profit of 1.1100 is 0.0040 away and the open price 0.0060, so it exceeds; at
    // 1.1050 both are 0.0050, and equal is not enough. Either level alone suffices, and an empty
    // level takes no part.
    const std::vector<Case> cases = {
        {"past half way to the take profit", "BUY", "", "1.1100", "1.1060", true},
        {"short of half way to the take profit", "BUY", "", "1.1100", "1.1040", false},
        {"exactly half way", "BUY", "", "1.1100", "1.1050", false},
        {"no levels at all", "BUY", "", "", "1.5000", false},
        {"near the stop loss", "BUY", "1.0900", "", "1.0940", true},
        {"nearer the open than the stop loss", "BUY", "1.0900", "", "1.0960", false},
        {"far from the take profit, near the stop loss", "BUY", "1.0900", "1.2000", "1.0940", true},
        {"the side does not matter", "SELL", "", "1.0900", "1.0940", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json json = eurusd(c.direction);
        json["sl"] = c.sl;
        json["tp"] = c.tp;
        PXMMetaTraderPositionDTO record = position(json);
        // The same price on both sides makes the buy and the sell close at it, so the column
        // serves the sell row too.
        record.syncAsk(c.bid, c.bid);
        EXPECT_EQ(record.isExceedSLTP(), c.exceeds);
    }
}

TEST(PXMMetaTraderPositionDTOTest, SyncPositionCopiesLiveValuesOfTheSameOrderOnly) {
    PXMMetaTraderPositionDTO fresher = position(eurusd("BUY"));
    fresher.syncAsk("1.1052", "1.1050");
    // Changed on purpose after the quote: volume and stop loss must not travel with the live
    // values.
    fresher.volume = "0.05";
    fresher.sl = "1.09";

    PXMMetaTraderPositionDTO other = position(eurusd("BUY"));
    // The order id decides whether anything is copied. With another id the record keeps its
    // decoded price, "1.1".
    other.orderId = 9999;
    other.syncPosition(fresher);
    EXPECT_EQ(other.currentPrice, "1.1") << "another order";

    PXMMetaTraderPositionDTO own = position(eurusd("BUY"));
    own.syncPosition(fresher);
    // The price arrives as the text of the quote, with its last zero, and the derived figures come
    // along, so the receiver shows the same as the source without a quote of its own.
    EXPECT_EQ(own.currentPrice, "1.1050");
    EXPECT_EQ(own.profit, "48.1");
    EXPECT_EQ(own.u_profitWithOutStorage(), "49.3");
    EXPECT_EQ(own.u_priceChange(), "0.005");
    EXPECT_EQ(own.u_priceChangeRate(), "0.45%");
    EXPECT_EQ(own.u_priceCompareResult, 1);
    EXPECT_EQ(own.volume, "0.1") << "the volume is not a live value";
    EXPECT_EQ(own.sl, "");
}

// One row of the generated table. The inputs run from direction to storage, the expected results
// from currentPrice to the end. Neighbouring fields share a type, so a change of their order would
// still compile while putting values into the wrong fields.
struct PositionOracleCase {
    const char* direction;
    const char* openPrice;
    const char* ask;
    const char* bid;
    const char* volume;
    const char* contractSize;
    const char* askRate;
    const char* bidRate;
    const char* sl;
    const char* tp;
    const char* commission;
    const char* storage;
    const char* currentPrice;
    const char* priceChange;
    int64_t compare;
    const char* changeRate;
    const char* profitWithOutStorage;
    const char* profit;
    bool exceeds;
};

#include "../../../../data/position_oracle.inc"

// Worked out by Python's decimal module (tests/data/make_position_oracle.py)
// over both sides, 2, 3 and 5 digits, spreads of 0, 1 and 25 ticks, contract
// sizes of 1, 100 and 100000, a few lots, and rates equal, apart or missing.
TEST(PXMMetaTraderPositionDTOTest, RepricingMatchesTheDecimalOracle) {
    for (const auto& [path, reprice] : kRepricePaths) {
        for (const PositionOracleCase& c : kPositionOracle) {
            SCOPED_TRACE(::testing::Message() << path << ": " << c.direction << " " << c.openPrice << " -> " << c.ask
                                              << "/" << c.bid << " lots " << c.volume << " x " << c.contractSize
                                              << " rates " << c.askRate << "/" << c.bidRate);
            // The current price starts at the open price and the profit at 12.34. Where a missing
            // rate prevents a new profit, that sent value is what should remain.
            Json json = {{"orderId", 1},          {"direction", c.direction},      {"openPrice", c.openPrice},
                         {"currentPrice", c.openPrice}, {"volume", c.volume},      {"contractSize", c.contractSize},
                         {"commission", c.commission},  {"storage", c.storage},    {"profit", "12.34"},
                         {"profitAskExchangeRate", c.askRate}, {"profitBidExchangeRate", c.bidRate},
                         {"sl", c.sl},            {"tp", c.tp}};
            PXMMetaTraderPositionDTO record = position(json);
            // One quote on a fresh record for each row and path, so a row cannot depend on the one
            // before it.
            reprice(record, c.ask, c.bid);
            EXPECT_EQ(record.currentPrice, c.currentPrice);
            EXPECT_EQ(record.u_priceChange(), c.priceChange);
            EXPECT_EQ(record.u_priceCompareResult, c.compare);
            EXPECT_EQ(record.u_priceChangeRate(), c.changeRate);
            EXPECT_EQ(record.u_profitWithOutStorage(), c.profitWithOutStorage);
            EXPECT_EQ(record.profit, c.profit);
            EXPECT_EQ(record.isExceedSLTP(), c.exceeds);
        }
    }
}

}  // namespace

// The profit that sums take: the value re-pricing wrote while its text
// stands, else the text read again, a text that is no plain decimal as 0.
TEST(PXMMetaTraderPositionDTOTest, ProfitAmountIsTheValueOfTheProfitText) {
    // A null bid means the record gets no quote, and a null overwrittenProfit that nothing is
    // written over the result. An empty string is different: it is written and then counts as 0.
    struct Case {
        const char* name;
        const char* bid;              // the buy re-priced at this bid first; none: never re-priced
        const char* overwrittenProfit;  // written into the record afterwards
        const char* amount;
    };
    const std::vector<Case> cases = {
        {"re-priced", "1.1050", nullptr, "48.1"},
        {"re-priced to a loss", "1.0950", nullptr, "-76.9"},
        {"never re-priced: the server's", nullptr, nullptr, "-1.9"},
        {"overwritten", "1.1050", "12.5", "12.5"},
        {"overwritten with trailing zeros", "1.1050", "48.10", "48.1"},
        {"overwritten empty", "1.1050", "", "0"},
        {"overwritten with a word", "1.1050", "server's", "0"},
        {"overwritten with two points", "1.1050", "4.8.1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
        // The buy closes at the bid, so the ask of 1.2000 has no effect on the amount; it has to
        // be a price all the same, or the frame would be ignored.
        if (c.bid) record.syncAsk("1.2000", c.bid);
        if (c.overwrittenProfit) record.profit = c.overwrittenProfit;
        // The result is compared as plain text, which shows that "48.10" and "48.1" give the same
        // amount without a trailing zero.
        EXPECT_EQ(record.profitAmount().toPlainString(), c.amount);
    }
    PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
    record.syncAsk("1.2000", "1.1050");
    record.profit = "7";
    // A new quote must replace both the profit text and the value kept with it. The move of 0.006
    // is worth 60, less 1.9 gives 58.1; a leftover of the written 7 or of the earlier 48.1 would
    // show here.
    record.syncAsk("1.2000", "1.1060");
    EXPECT_EQ(record.profitAmount().toPlainString(), "58.1") << "re-priced again after someone else wrote it";
}

/*
 * Checks how candle and tick records are read from JSON and what they then answer: kept price
 * texts, time labels, price changes, query rows and their colours. Most tests start from one valid
 * candle and alter a field, so a refusal can be traced to that field. Reading yields a null
 * pointer for a bad single record, while reading a list skips the bad ones. All tests share a
 * fixture that sets the time zone, as several expected texts are formatted times.
 */
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DTO/TimeModel.h"

#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using DtoJson = nlohmann::ordered_json;

// The expected labels are UTC times. With another zone in force, a label such as 1970/01/01 00:00
// could come out as a different hour or day.
class ChartRecordsTest : public ::testing::Test {
protected:
    ScopedTimeZone utc_{"UTC"};
};

// The four prices differ from one another, with the low below and the high above the rest, so a
// mix-up of fields or colours shows in the results.
DtoJson candleJson() { return DtoJson::parse(R"({"t": 0, "o": "1.1", "h": "1.3", "l": "1.0", "c": "1.2", "f": 150})"); }

TEST_F(ChartRecordsTest, ACandleKeepsTheServersTextsAndDerivesItsTime) {
    auto json = candleJson();
    // Trailing zeros are added on purpose: passing these prices through a number would lose them,
    // and 1.10 would come back as 1.1.
    json["c"] = "1.10";
    json["h"] = "1.30";
    const auto candle = KLineDataDTO::candleWithJSON(json);
    ASSERT_NE(candle, nullptr);
    EXPECT_EQ(candle->closePrice, "1.10");
    EXPECT_EQ(candle->ggOpen(), "1.1");
    EXPECT_EQ(candle->pt, "1970/01/01 00:00");
    EXPECT_EQ(candle->newvol, 150);
    EXPECT_EQ(candle->ggVolume(), 150.0);
    // The query box shows the price without its trailing zero.
    EXPECT_EQ(candle->valueForKeyArray()[2], (std::pair<std::string, std::string>{"收盘", "1.1"}));
}

// The answers of the K-line request are read by the record mapping, not by
// candleWithJSON: either way the bar knows its moment, which its date label
// and the query box show.
TEST_F(ChartRecordsTest, ACandleKnowsItsMomentHoweverItWasRead) {
    auto json = candleJson();
    json["t"] = 1765000000000;  // 05:46:40 on 6 December 2025
    const auto mapped = PXMBaseDTO::modelWithJSON<KLineDataDTO>(json);
    ASSERT_TRUE(mapped);
    const auto read = KLineDataDTO::candleWithJSON(json);
    // The braced list needs one element type, hence the cast of the second pointer. Both owners
    // are locals that outlive the loop, so the raw pointers stay valid.
    for (const KLineDataDTO* candle : {&*mapped, static_cast<const KLineDataDTO*>(read.get())}) {
        ASSERT_NE(candle, nullptr);
        // The label stops at the minute and drops the 40 seconds, so the full moment is checked
        // separately in milliseconds.
        EXPECT_EQ(candle->pt, "2025/12/06 05:46");
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(candle->ggKLineDate().time_since_epoch()).count(),
                  1765000000000);
    }
}

struct CandleCheckCase {
    const char* field;
    std::optional<DtoJson> value;  // nothing: the key is left out
    bool kept;
};

// Inherits the fixed time zone from the fixture and takes its cases from the parameter interface.
class CandleCheckTest : public ChartRecordsTest, public ::testing::WithParamInterface<CandleCheckCase> {};

TEST_P(CandleCheckTest, ACandleWithoutFourRealPricesIsLeftOut) {
    const CandleCheckCase& c = GetParam();
    auto json = candleJson();
    if (c.value) {
        json[c.field] = *c.value;
    } else {
        json.erase(c.field);
    }
    // Compares two truth values, so the same line covers kept and refused candles.
    EXPECT_EQ(KLineDataDTO::candleWithJSON(json) != nullptr, c.kept);
}

// A price counts as missing when it is absent, not a number or zero in any spelling: "0", 0 and
// "0.000" are all refused. A JSON number such as 1.25 is accepted as well as a text.
INSTANTIATE_TEST_SUITE_P(
    Prices, CandleCheckTest,
    ::testing::Values(CandleCheckCase{"o", DtoJson("0"), false}, CandleCheckCase{"o", DtoJson(0), false},
                      CandleCheckCase{"o", std::nullopt, false}, CandleCheckCase{"o", DtoJson("abc"), false},
                      CandleCheckCase{"o", DtoJson("1.10"), true}, CandleCheckCase{"h", DtoJson("0"), false},
                      CandleCheckCase{"h", std::nullopt, false}, CandleCheckCase{"l", DtoJson("abc"), false},
                      CandleCheckCase{"l", DtoJson("0.000"), false}, CandleCheckCase{"c", std::nullopt, false},
                      CandleCheckCase{"c", DtoJson("1.10"), true}, CandleCheckCase{"c", DtoJson(1.25), true}));

TEST_F(ChartRecordsTest, AListKeepsTheGoodCandlesInOrder) {
    auto bad = candleJson();
    // The bad candle sits between two good ones, so the result shows that reading goes on after a
    // refusal and that the order holds.
    bad["l"] = "0";
    auto last = candleJson();
    last["t"] = 120000;
    const auto candles = KLineDataDTO::candlesWithJSON(DtoJson::array({candleJson(), bad, last}));
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_EQ(candles[0]->time, 0);
    EXPECT_EQ(candles[1]->time, 120000);
}

struct TickCase {
    DtoJson price;
    std::optional<std::string> kept;  // nothing: the tick is dropped
};

class TickPriceTest : public ChartRecordsTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickPriceTest, ATickKeepsItsDecimalTextWithoutTrailingZeros) {
    const TickCase& c = GetParam();
    const auto tick = TimeModel::tickWithJSON(DtoJson{{"c", c.price}, {"t", 60000}});
    // Both sides are truth values: a tick must exist exactly when a kept text is given. The
    // assertion also makes it valid to dereference the optional below.
    ASSERT_EQ(tick != nullptr, c.kept.has_value());
    if (!tick) return;
    EXPECT_EQ(tick->price, *c.kept);
    EXPECT_EQ(tick->ggTimePriceString(), *c.kept);
}

INSTANTIATE_TEST_SUITE_P(Prices, TickPriceTest,
                         ::testing::Values(TickCase{"1.2300", "1.23"}, TickCase{"2", "2"}, TickCase{"2.000", "2"},
                                           TickCase{"1.23456789", "1.23456789"}, TickCase{"abc", std::nullopt},
                                           TickCase{"1.2x", std::nullopt}, TickCase{"", std::nullopt},
                                           TickCase{1.5, "1.5"}));

TEST_F(ChartRecordsTest, ATickAnswersTheMinuteProtocol) {
    const auto tick = TimeModel::tickWithJSON(DtoJson{{"c", "1.2300"}, {"t", 60000}});
    ASSERT_NE(tick, nullptr);
    EXPECT_DOUBLE_EQ(tick->ggTimePrice(), 1.23);
    EXPECT_EQ(tick->timeString, "00:01");
    EXPECT_EQ(tick->ggVolume(), 0);
    EXPECT_EQ(tick->ggTimeAveragePrice(), 0);
    // Without a previous close the tick answers with its own price, 1.23. Once preClosePrice is
    // set, that value wins.
    EXPECT_DOUBLE_EQ(tick->ggTimeClosePrice(), 1.23);
    tick->preClosePrice = "1.2";
    EXPECT_DOUBLE_EQ(tick->ggTimeClosePrice(), 1.2);
    const auto rows = tick->valueForKeyArray();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].second, "1970-01-01 00:01:00 +0000");
}

struct PriceChangeCase {
    const char* open;
    const char* close;
    const char* change;
    const char* rate;
};

class PriceChangeTest : public ChartRecordsTest, public ::testing::WithParamInterface<PriceChangeCase> {};

TEST_P(PriceChangeTest, TheChangeIsExact) {
    const PriceChangeCase& c = GetParam();
    // The record is filled directly instead of being read from JSON, since reading refuses an open
    // of zero and one case needs it.
    KLineDataDTO candle;
    candle.openPrice = c.open;
    candle.closePrice = c.close;
    candle.calcutePriceChange();
    EXPECT_EQ(candle.price_changeStr, c.change);
    EXPECT_EQ(candle.price_change_rateStr, c.rate);
}

INSTANTIATE_TEST_SUITE_P(Prices, PriceChangeTest,
                         ::testing::Values(PriceChangeCase{"2", "1.5", "-0.5", "-25%"},
                                           PriceChangeCase{"1.2000", "1.2300", "0.03", "2.5%"},
                                           PriceChangeCase{"1.2300", "1.2000", "-0.03", "-2.44%"},
                                           PriceChangeCase{"0.000012", "0.000013", "0.000001", "8.33%"},
                                           PriceChangeCase{"0", "1", "1", ""}));

TEST_F(ChartRecordsTest, QueryColoursFollowTheClose) {
    const auto candle = KLineDataDTO::candleWithJSON(candleJson());
    ASSERT_NE(candle, nullptr);
    const auto rows = candle->valueForKeyArray();
    const auto colors = candle->queryValueForColor();
    // Colours are looked up by the displayed text, not by the row's label, so the low of "1.0" is
    // found under "1". Each is judged against the close of 1.2: 1.1 and 1 lie below it, 1.3 above,
    // and the close itself is flat.
    EXPECT_EQ(colors.at("1.2"), KLineDataDTO::kFlatColor);
    EXPECT_EQ(colors.at("1.1"), KLineDataDTO::kFallColor);
    EXPECT_EQ(colors.at("1"), KLineDataDTO::kFallColor);
    EXPECT_EQ(colors.at("1.3"), KLineDataDTO::kRiseColor);
    // Built once: a later change of the record keeps the first rows.
    candle->closePrice = "9";
    EXPECT_EQ(candle->valueForKeyArray(), rows);
    EXPECT_EQ(candle->valueForKeyArray()[2].second, "1.2");
}

}  // namespace

/*
 * Parses market assessments from JSON text and checks the values derived from their status,
 * direction and time texts. It also checks that the fields survive a round trip through
 * toJSONString, and that absent texts stay without a value. Most records come from assess, which
 * always returns a record.
 */
#include "Business/Home/DTO/PXMMarketAssessDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A text that does not parse gives a default record instead of an empty optional, so callers can
// read fields without checking first.
PXMMarketAssessDTO assess(const std::string& json) {
    return PXMBaseDTO::modelWithJSONString<PXMMarketAssessDTO>(json).value_or(PXMMarketAssessDTO());
}

TEST(PXMMarketAssessDTOTest, SubscriptionAndDirectionNeedTheirExactTexts) {
    struct Case {
        const char* json;
        bool subscribed;
        bool bullish;
    };
    // The comparison is case-sensitive: "enable" and "up" count as neither subscribed nor bullish,
    // just like null, empty and absent texts.
    const Case cases[] = {
        {R"({"subscribeStatus":"ENABLE","predictDirection":"UP"})", true, true},
        {R"({"subscribeStatus":"enable","predictDirection":"up"})", false, false},
        {R"({"subscribeStatus":"DISABLE","predictDirection":"DOWN"})", false, false},
        {R"({"subscribeStatus":"","predictDirection":""})", false, false},
        {R"({"subscribeStatus":null,"predictDirection":null})", false, false},
        {R"({})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto record = assess(c.json);
        EXPECT_EQ(record.u_subscribeStatus(), c.subscribed);
        EXPECT_EQ(record.isBullish(), c.bullish);
    }
}

TEST(PXMMarketAssessDTOTest, TheTimeIsAWholeNumberText) {
    struct Case {
        const char* json;
        std::optional<double> ms;
    };
    // The time may arrive as a text or as a JSON number, with the same result. "0" is a real time
    // and differs from no time. The whole text has to be a number: "17000x" is refused and not cut
    // to 17000.
    const Case cases[] = {
        {R"({"createTime":"1700000000123"})", 1700000000123.0},
        {R"({"createTime":1700000000123})", 1700000000123.0},
        {R"({"createTime":"0"})", 0.0},
        {R"({"createTime":"17000x"})", std::nullopt},
        {R"({"createTime":""})", std::nullopt},
        {R"({"createTime":"nan"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(assess(c.json).u_createTimeMs(), c.ms);
    }
}

TEST(PXMMarketAssessDTOTest, AllFourteenFieldsComeBackFromTheCachedText) {
    const auto record = assess(
        R"({"catalog":"forex","content":"Holds above the line.","createTime":"1700000000123","extraContent":"more",)"
        R"("extraImages":"a.png","name":"EURUSD","predictDirection":"UP","baseAnalysis":"base",)"
        R"("jumpURL":"https://example.com/a","id":42,"pageviews":1234,"support":12,"supportFlag":true,)"
        R"("subscribeStatus":"ENABLE"})");
    // Parsed directly and not through assess, whose default record would keep the assertion below
    // from noticing a failed parse.
    const auto again = PXMBaseDTO::modelWithJSONString<PXMMarketAssessDTO>(record.toJSONString());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->catalog, "forex");
    EXPECT_EQ(again->content, "Holds above the line.");
    // The time is stored as text; only u_createTimeMs turns it into a number.
    EXPECT_EQ(again->createTime, "1700000000123");
    EXPECT_EQ(again->extraContent, "more");
    EXPECT_EQ(again->extraImages, "a.png");
    EXPECT_EQ(again->name, "EURUSD");
    EXPECT_EQ(again->predictDirection, "UP");
    EXPECT_EQ(again->baseAnalysis, "base");
    EXPECT_EQ(again->jumpURL, "https://example.com/a");
    EXPECT_EQ(again->id, 42);
    EXPECT_EQ(again->pageviews, 1234);
    EXPECT_EQ(again->support, 12);
    EXPECT_TRUE(again->supportFlag);
    EXPECT_EQ(again->subscribeStatus, "ENABLE");
}

TEST(PXMMarketAssessDTOTest, AnAnswerWithoutTheCarriedTextsLeavesThemEmpty) {
    const auto record = assess(R"({"name":"XAUUSD","id":7,"support":3})");
    // An absent key leaves the field without a value, which is not the same as an empty text, and
    // does not disturb the fields that are present.
    EXPECT_FALSE(record.catalog.has_value());
    EXPECT_FALSE(record.extraContent.has_value());
    EXPECT_FALSE(record.extraImages.has_value());
    EXPECT_FALSE(record.baseAnalysis.has_value());
    EXPECT_EQ(record.name, "XAUUSD");
    EXPECT_EQ(record.id, 7);
    EXPECT_EQ(record.support, 3);
}

}  // namespace

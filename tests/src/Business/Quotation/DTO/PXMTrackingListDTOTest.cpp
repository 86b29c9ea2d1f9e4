/*
 * Feeds small JSON objects through PXMBaseDTO into tracking list records and checks what the
 * record works out from them. The cases cover prices turned into trimmed decimal texts, the rise
 * flag, the chart points with their closing prices, and the change in per cent. Most records come
 * from trackingRecord(); the tests of cached text and of a broker's row parse JSON text instead,
 * and the change text is checked on a record filled by hand. No state is shared between the tests.
 */
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// value() throws when parsing gives no record, so a failed parse ends the test there instead of
// comparing against a blank record.
PXMTrackingListDTO trackingRecord(const Json& json) {
    return PXMBaseDTO::modelWithJSON<PXMTrackingListDTO>(json).value();
}

// Prices stay decimal texts: trailing zeros go, every other digit stays, and
// a price that is no number (or none) is "0".
TEST(PXMTrackingListDTOTest, PricesAreTrimmedDecimalTexts) {
    // The price is a Json and not a string, so that a null can stand in the same table as the
    // texts.
    struct Case {
        Json price;
        std::string shown;
    };
    const Case cases[] = {{"0.500000", "0.5"}, {"12", "12"},          {"", "0"},
                          {"abc", "0"},        {"1.23456789", "1.23456789"}, {"1.2300", "1.23"},
                          {nullptr, "0"},      {"-0.0100", "-0.01"}};
    for (const Case& each : cases) {
        // The same input goes into all three price fields, which shows that they follow one rule:
        // "-0.0100" must read "-0.01" in each.
        const auto record = trackingRecord({{"bidPrice", each.price}, {"askPrice", each.price}, {"preClose", each.price}});
        EXPECT_EQ(record.bidPrice, each.shown) << each.price.dump();
        EXPECT_EQ(record.askPrice, each.shown) << each.price.dump();
        EXPECT_EQ(record.preClose, each.shown) << each.price.dump();
    }
    // A missing key is a separate path from a null value, which the table covers, and must end in
    // the same "0".
    EXPECT_EQ(trackingRecord(Json::object()).bidPrice, "0") << "absent";
}

TEST(PXMTrackingListDTOTest, OnlyUpperCaseUpIsARise) {
    struct Case {
        Json direction;
        bool up;
    };
    const Case cases[] = {{"UP", true}, {"DOWN", false}, {"up", false}, {"", false}, {nullptr, false}};
    for (const Case& each : cases) {
        EXPECT_EQ(trackingRecord({{"direction", each.direction}}).u_direction, each.up) << each.direction.dump();
    }
    EXPECT_FALSE(trackingRecord(Json::object()).u_direction) << "missing";
}

// The derived fields come from "direction" and "diagramList" only, and a
// record read back from its cached text has the same ones.
TEST(PXMTrackingListDTOTest, DerivedFieldsComeBackFromTheCachedText) {
    // The input contradicts itself on purpose: "u_direction" is false while "direction" is "UP",
    // and the derived flag must follow the latter. The 7 between the two points checks that a bad
    // element costs only itself, leaving 2 of 3.
    const auto record = trackingRecord({{"symbol", "XAUUSD"},
                                        {"direction", "UP"},
                                        {"u_direction", false},
                                        {"diagramList", Json::array({{{"c", "2031.5"}, {"t", 1}}, 7, {{"c", "2032"}}})},
                                        {"continueDays", 3},
                                        {"createTime", 1700000000000.0},
                                        {"subscribeStatus", true}});
    EXPECT_TRUE(record.u_direction);
    ASSERT_EQ(record.u_diagramList.size(), 2u) << "the element that is no object is skipped";
    EXPECT_EQ(record.u_closes(), (std::vector<double>{2031.5, 2032}));
    // Writes the record out and parses that text again, so the flag and the closes must survive
    // whatever form toJSONString() gives them.
    const auto back = PXMBaseDTO::modelWithJSONString<PXMTrackingListDTO>(record.toJSONString()).value();
    EXPECT_TRUE(back.u_direction);
    EXPECT_EQ(back.u_closes(), record.u_closes());
    EXPECT_EQ(back.continueDays, 3);
    EXPECT_TRUE(back.subscribeStatus);
    EXPECT_EQ(back.createTime, 1700000000000.0);
}

// A row as the broker sends it reads whole.
TEST(PXMTrackingListDTOTest, ABrokersRowReadsWhole) {
    const auto record = PXMBaseDTO::modelWithJSONString<PXMTrackingListDTO>(
        R"({"id":"RISE_TOP-EURUSD","askPrice":"1.08468","bidPrice":"1.084560","direction":"UP","preClose":"1.07371",)"
        R"("symbol":"EURUSD","type":"RISE_TOP","volatilityPercent":"0.0042","sort":1,"totalVolume":"985000",)"
        R"("continueDays":3,"createTime":1700000000000,"subscribeStatus":false,)"
        R"("diagramList":[{"c":"1.08410","t":1700000000000},{"c":"1.08456","t":1700000060000}]})");
    // Stops here if the row does not parse, since the lines below dereference the record.
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->bidPrice, "1.08456");
    // "0.0042" times 100 is 0.42, shown with two decimals.
    EXPECT_EQ(record->u_changeText(), "0.42%");
    EXPECT_EQ(record->u_closes().size(), 2u);
    EXPECT_EQ(record->totalVolume, "985000");
}

TEST(PXMTrackingListDTOTest, NullAbsentOrEmptyPointsDrawNoLine) {
    // Three shapes that hold no point: null, an empty array, and a text where an array belongs.
    // None may throw or yield a close.
    for (const Json& points : {Json(nullptr), Json::array(), Json("points")}) {
        EXPECT_TRUE(trackingRecord({{"diagramList", points}}).u_closes().empty()) << points.dump();
    }
    EXPECT_TRUE(trackingRecord(Json::object()).u_diagramList.empty());
}

// The move times 100, two decimals with a tie away from zero, and "%".
TEST(PXMTrackingListDTOTest, ChangeTextInPerCent) {
    struct Case {
        std::optional<std::string> fraction;
        std::string shown;
    };
    // 0.012345 becomes 1.2345 and rounds to 1.23. 0.00005 becomes 0.005, a tie, and goes to 0.01;
    // its negative goes to -0.01. A text that is no number still shows "0.00%", while an absent
    // value shows nothing at all.
    const Case cases[] = {{"0.012345", "1.23%"}, {"-0.0345", "-3.45%"}, {"0.00005", "0.01%"},
                          {"-0.00005", "-0.01%"}, {"0.1", "10.00%"},    {"", "0.00%"},
                          {"null", "0.00%"},      {"abc", "0.00%"},     {std::nullopt, ""}};
    for (const Case& each : cases) {
        PXMTrackingListDTO record;
        // Set directly on the record, so the raw text reaches u_changeText() without passing
        // through the JSON reading.
        record.volatilityPercent = each.fraction;
        EXPECT_EQ(record.u_changeText(), each.shown) << each.fraction.value_or("(absent)");
    }
}

}  // namespace

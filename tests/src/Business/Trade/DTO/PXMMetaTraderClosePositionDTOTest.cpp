/*
 * Decodes deals, deal details and fund flows from JSON and checks the values worked out on top of
 * the fields as sent. The decoding step fills the u_ records, and u_profit adds profit and swap on
 * decimal texts. Broken or absent fields must come out empty or be left out of the sum, and a deal
 * rebuilt from its cached form must show the same results as the one that was stored.
 */
#include "Business/Trade/DTO/PXMCapitalFlowDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A failed decode is reported, then replaced by a default record, so the calling test goes on to
// its own checks instead of reading an empty optional.
template <class Record>
Record decodedTradeRecord(const Json& json) {
    auto record = PXMBaseDTO::modelWithJSON<Record>(json);
    EXPECT_TRUE(record.has_value());
    return record.value_or(Record());
}

// The sum is done in decimal: 0.1 and 0.2 give "0.3", where binary doubles would give
// 0.30000000000000004. A swap that is null, empty or no number is left out, so 7 with "n/a" stays
// 7. With neither value the result is empty, not "0", so that an unknown profit does not look like
// a zero one.
TEST(PXMMetaTraderClosePositionDTOTest, ProfitWithSwapIsTheExactSumOfWhatCame) {
    struct Case {
        const char* label;
        Json profit;
        Json storage;
        const char* total;
    };
    const std::vector<Case> cases = {
        {"both negative", "-12.5", "-0.8", "-13.3"},
        {"no swap", "-12.5", nullptr, "-12.5"},
        {"an empty swap", "30", "", "30"},
        {"no float noise", "0.1", "0.2", "0.3"},
        {"numbers in the JSON", 40.25, -1.05, "39.2"},
        {"a swap that is no number counts as none", "7", "n/a", "7"},
        {"nothing at all", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto deal = decodedTradeRecord<PXMMetaTraderClosePositionDTO>({{"dealId", 1}, {"profit", c.profit}, {"storage", c.storage}});
        EXPECT_EQ(deal.u_profit(), c.total);
    }
}

TEST(PXMMetaTraderClosePositionDTOTest, OnlyDealsClosedByTheServerCarryUnreadMarks) {
    struct Case {
        Json closeType;
        bool flags;
    };
    // The match is exact: lower case "sl" and "STOP_OUT " with its trailing space do not count.
    const std::vector<Case> cases = {{"SL", true},      {"TP", true},  {"STOP_OUT", true}, {"MANUAL", false},
                                     {"sl", false},     {"", false},   {nullptr, false},   {"STOP_OUT ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeType.dump());
        const auto deal = decodedTradeRecord<PXMMetaTraderClosePositionDTO>({{"dealId", 1}, {"closeType", c.closeType}});
        EXPECT_EQ(deal.u_show_unread_flags(), c.flags);
    }
}

TEST(PXMMetaTraderClosePositionDTOTest, MarksAndCouponsBecomeRecordsOnlyWhenSent) {
    const Json mark = {{"markType", "LOSS_PROTECTION"}, {"markTitle", "Protected"}, {"markContent", "Refunded"}};
    const auto plain = decodedTradeRecord<PXMMetaTraderClosePositionDTO>({{"dealId", 5}});
    EXPECT_FALSE(plain.u_mark.has_value());
    const auto marked = decodedTradeRecord<PXMMetaTraderClosePositionDTO>({{"dealId", 5}, {"mark", mark}});
    ASSERT_TRUE(marked.u_mark.has_value());
    EXPECT_TRUE(marked.u_mark->isLossProtection());

    // The detail record does its own decoding step, for the coupon, on top of the one it shares
    // with the plain deal, for the mark. If it replaced the shared step, u_mark would stay empty
    // here.
    const auto detail = decodedTradeRecord<PXMMetaTraderClosePositionDetailDTO>(
        {{"dealId", 6},
         {"orderId", 7000001},
         {"closeReason", "Closed by you"},
         {"margin", "110.5"},
         {"mark", mark},
         {"bindRedpackage", {{"receiveMoney", "12.5"}, {"status", "RECEIVED"}}}});
    ASSERT_TRUE(detail.u_bindRedpackage.has_value());
    EXPECT_EQ(detail.u_bindRedpackage->receiveMoney, "12.5");
    EXPECT_EQ(detail.u_bindRedpackage->statusType(), PXMCouponsDTO::kStatusReceived);
    ASSERT_TRUE(detail.u_mark.has_value()) << "the deal's own step runs too";
    EXPECT_EQ(detail.orderId, 7000001);
    EXPECT_FALSE(decodedTradeRecord<PXMMetaTraderClosePositionDetailDTO>({{"dealId", 6}}).u_bindRedpackage.has_value());
    // A value of the wrong kind, a string where an object belongs, counts as not sent and does not
    // make the decoding fail.
    EXPECT_FALSE(decodedTradeRecord<PXMMetaTraderClosePositionDetailDTO>({{"dealId", 6}, {"bindRedpackage", "none"}})
                     .u_bindRedpackage.has_value());
}

TEST(PXMMetaTraderClosePositionDTOTest, CachedDealsAreWorkedOutAgain) {
    const auto deal = decodedTradeRecord<PXMMetaTraderClosePositionDTO>(
        {{"dealId", 9}, {"closeType", "TP"}, {"profit", "5"}, {"storage", "-0.5"},
         {"mark", {{"markType", "LOSS_PROTECTION"}}}});
    // The round trip must run the decoding step again, since the mark record and the total of 5
    // and -0.5 are derived values.
    const auto rebuilt = PXMBaseDTO::initWithCoder<PXMMetaTraderClosePositionDTO>(deal.encodeWithCoder());
    EXPECT_EQ(rebuilt.dealId, 9);
    EXPECT_EQ(rebuilt.u_profit(), "4.5");
    ASSERT_TRUE(rebuilt.u_mark.has_value());
    EXPECT_TRUE(rebuilt.u_mark->isLossProtection());
}

TEST(PXMMetaTraderClosePositionDTOTest, FundFlowAmountsThatAreNoNumberDecodeEmpty) {
    struct Case {
        Json amount;
        const char* decoded;
    };
    // A valid text keeps its digits, so "100.00" is not shortened, and a JSON number becomes text.
    // A comma is no decimal point: "12,5" gives an empty amount, not 12 or 125.
    const std::vector<Case> cases = {{"-250.75", "-250.75"}, {"100.00", "100.00"}, {12.5, "12.5"},
                                     {"12,5", ""},           {"free", ""},         {Json::object(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.dump());
        EXPECT_EQ(decodedTradeRecord<PXMCapitalFlowDTO>({{"amount", c.amount}, {"desc", "Deposit"}}).amount, c.decoded);
    }
}

}  // namespace

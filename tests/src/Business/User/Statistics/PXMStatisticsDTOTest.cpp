/*
 * Builds statistics records from JSON and checks the values derived from them: the profitable
 * share as text, and the ranking record made from its JSON entry. The share is worked out from two
 * counts that may come as strings, numbers or null. The ranking record has to stay in step with
 * its entry, both when the model is built and when the entry is set later.
 */
#include "Business/User/Statistics/PXMStatisticsDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// 2 of 3 is 66.67 and gives "67"; 1 of 8 is 12.5 and goes up to "13". A count that is null or
// unreadable, "1e3" included, gives "0", as does a total of zero, so nothing is divided by it.
TEST(PXMStatisticsDTOTest, ProfitableShareIsRoundedHalfUpAndZeroWithoutTrades) {
    struct Case {
        Json profitable;
        Json all;
        const char* share;
    };
    for (const Case& c : {Case{"2", "3", "67"}, Case{"1", "3", "33"}, Case{"1", "8", "13"}, Case{"3", "3", "100"},
                          Case{"5", "0", "0"}, Case{"5", nullptr, "0"}, Case{"1", "abc", "0"},
                          Case{nullptr, "4", "0"}, Case{2, 3, "67"}, Case{"1e3", "4", "0"}}) {
        const auto record =
            PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(Json{{"profitTradeCount", c.profitable}, {"tradeCount", c.all}});
        ASSERT_TRUE(record);
        EXPECT_EQ(record->u_profitShareText(), c.share) << c.profitable.dump() << "/" << c.all.dump();
    }
}

TEST(PXMStatisticsDTOTest, TheRankingRecordFollowsEveryAssignmentOfItsEntry) {
    const auto missing = PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(Json{{"registerDay", 3}});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->u_profitRankingInfo());
    const auto null = PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(Json{{"profitRankingInfo", nullptr}});
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->u_profitRankingInfo());

    // Fields missing from the entry keep their defaults: closeCount is 0, while profit is none and
    // not an empty text.
    auto partial = *PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(Json{{"profitRankingInfo", {{"ranking", 4}}}});
    ASSERT_TRUE(partial.u_profitRankingInfo());
    EXPECT_EQ(partial.u_profitRankingInfo()->ranking, 4);
    EXPECT_EQ(partial.u_profitRankingInfo()->closeCount, 0);
    EXPECT_FALSE(partial.u_profitRankingInfo()->profit);

    partial.setProfitRankingInfo(Json{{"ranking", 9}, {"profit", "1.5"}});
    EXPECT_EQ(partial.u_profitRankingInfo()->ranking, 9);
    EXPECT_EQ(partial.u_profitRankingInfo()->profit, "1.5");
    partial.setProfitRankingInfo(nullptr);
    EXPECT_FALSE(partial.u_profitRankingInfo()) << "a second assignment replaces the record";
}

/*
 * Parses ranking pages, rank entries and days from JSON through PXMBaseDTO and checks what reaches
 * the records. List elements that are no object are dropped without failing the rest, and numbers
 * sent as text become integers.
 */
#include "Business/Other/Rank/DTO/PXMProfitRankDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMProfitRankRecordsTest, APageKeepsItsEntriesInOrderAndTheOwnEntryOnlyWhenSent) {
    const auto page = PXMBaseDTO::modelWithJSON<PXMProfitRankDTO>(Json{
        {"currentUserProfitInfo", {{"ranking", "27"}, {"profit", "356.40"}, {"userId", "10001"}}},
        {"profitRankingList", Json::array({{{"nickname", "A"}, {"ranking", "1"}}, "no entry", {{"nickname", "B"}}})}});
    ASSERT_TRUE(page);
    // Three elements go in and two come out: the bare text is no entry, so B moves up to index 1.
    ASSERT_EQ(page->u_profitRankingList().size(), 2u);
    EXPECT_EQ(page->u_profitRankingList()[0].nickname, "A");
    EXPECT_EQ(page->u_profitRankingList()[1].nickname, "B");
    ASSERT_TRUE(page->u_currentUserProfitInfo());
    EXPECT_EQ(page->u_currentUserProfitInfo()->profit, "356.40") << "money stays the decimal text sent";
    EXPECT_EQ(page->u_currentUserProfitInfo()->userId, 10001);

    const auto empty = PXMBaseDTO::modelWithJSON<PXMProfitRankDTO>(Json{{"profitRankingList", Json::array()}});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->u_profitRankingList().empty());
    // Absence of the own entry is a normal answer, so callers must test for it before reading
    // through it.
    EXPECT_FALSE(empty->u_currentUserProfitInfo());
}

TEST(PXMProfitRankRecordsTest, TheRankReadsAsANumberAndNamesWhatItsColumnShows) {
    // Ranks 1 to 3 are medals and leave the column blank. From 4 on the number is padded to two
    // digits, so 4 gives "04" and 123 stays as it is. Text that does not start with a number
    // counts as 0 and is shown as it came, while "12abc" reads and shows as 12.
    struct Case {
        // Held as JSON so that the rank can be sent as text or, as with 7, as a number.
        Json ranking;
        int64_t value;
        bool medal;
        const char* column;
    } cases[] = {
        {"1", 1, true, ""},     {"3", 3, true, ""},       {"4", 4, false, "04"},  {"10", 10, false, "10"},
        {"123", 123, false, "123"}, {"x", 0, false, "x"}, {"0", 0, false, "0"},   {"-2", -2, false, "-2"},
        {7, 7, false, "07"},    {"12abc", 12, false, "12"},
    };
    for (const Case& c : cases) {
        const auto entry = PXMBaseDTO::modelWithJSON<PXMProfitRankListDTO>(Json{{"ranking", c.ranking}});
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->rankingValue(), c.value) << c.ranking.dump();
        EXPECT_EQ(entry->isMedalRank(), c.medal) << c.ranking.dump();
        EXPECT_EQ(entry->rankText(), c.column) << c.ranking.dump();
    }
}

TEST(PXMProfitRankRecordsTest, ADayCarriesItsOffsetAndLabel) {
    const auto days = PXMBaseDTO::modelArrayWithJSON<PXMProfitTimeDTO>(
        Json::array({{{"daysAgo", 0}, {"time", "12/20"}}, {{"daysAgo", "3"}, {"time", "12/17"}}, 5}));
    // The bare 5 is dropped, which leaves the day sent with the text "3" at index 1.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[1].daysAgo, 3);
    EXPECT_EQ(days[1].time, "12/17");
}

}  // namespace

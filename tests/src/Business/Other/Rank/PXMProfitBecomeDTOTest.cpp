#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

std::tm dayOf(int year, int month, int day) {
    std::tm today{};
    today.tm_year = year - 1900;
    today.tm_mon = month - 1;
    today.tm_mday = day;
    return today;
}

// The ranking day's own year: a day shown in December is the same day when
// the server offers it again in January.
TEST(PXMProfitBecomeDTOTest, TheKeyCarriesTheUserAndTheRankingDaysOwnYear) {
    const struct {
        std::optional<std::string> userId;
        const char* date;
        std::tm today;
        const char* key;
    } cases[] = {
        {"10001", "0613", dayOf(2026, 6, 14), "10001-PROFIT-2026-0613"},
        {"10002", "0613", dayOf(2026, 6, 14), "10002-PROFIT-2026-0613"},
        {std::nullopt, "0613", dayOf(2026, 6, 14), "UNLOGIN-PROFIT-2026-0613"},
        {"", "0613", dayOf(2026, 6, 14), "UNLOGIN-PROFIT-2026-0613"},
        // The day itself is not after today.
        {"10001", "0613", dayOf(2026, 6, 13), "10001-PROFIT-2026-0613"},
        // New Year: the last day of December, offered on 1 January, is last year's.
        {"10001", "1231", dayOf(2027, 1, 1), "10001-PROFIT-2026-1231"},
        {"10001", "1231", dayOf(2026, 12, 31), "10001-PROFIT-2026-1231"},
        {"10001", "0101", dayOf(2027, 1, 1), "10001-PROFIT-2027-0101"},
        // 29 February belongs to the latest leap year.
        {"10001", "0229", dayOf(2027, 3, 1), "10001-PROFIT-2024-0229"},
        // A day that is no "MMdd" keeps today's year and the text as it came.
        {"10001", "13-40", dayOf(2027, 1, 1), "10001-PROFIT-2027-13-40"},
        {"10001", "", dayOf(2027, 1, 1), "10001-PROFIT-2027-"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PXMProfitBecomeDTO::identifierFor(each.userId, each.date, each.today), each.key) << each.key;
    }
}

TEST(PXMProfitBecomeDTOTest, TheServersIdentifierIsTheKeyWhenItSendsOne) {
    auto record = PXMProfitBecomeDTO::modelWithJSONString<PXMProfitBecomeDTO>(
        R"({"identifier": "SERVER-KEY", "date": "1231", "inRankingList": true})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->showOnceIdentifier("10001"), "SERVER-KEY");
    EXPECT_TRUE(record->inRankingList);

    auto unkeyed = PXMProfitBecomeDTO::modelWithJSONString<PXMProfitBecomeDTO>(R"({"date": "1231"})");
    ASSERT_TRUE(unkeyed);
    const std::string made = unkeyed->showOnceIdentifier(std::nullopt);
    EXPECT_TRUE(made.starts_with("UNLOGIN-PROFIT-")) << made;
    EXPECT_TRUE(made.ends_with("-1231")) << made;
    EXPECT_EQ(unkeyed->showOnceIdentifier("10002"), made) << "made once for the record";
}

TEST(PXMProfitBecomeDTOTest, OnlyARewardAboveZeroInDecimalShowsTheRewardLine) {
    const struct {
        std::optional<std::string> reward;
        bool shown;
    } cases[] = {
        {"5", true},           {"0.01", true},  {"0", false},           {"0.00", false},
        {"", false},           {std::nullopt, false}, {"-5", false},    {"abc", false},
        {"0.0000000000000000001", true},
    };
    for (const auto& each : cases) {
        PXMProfitBecomeDTO record;
        record.reward = each.reward;
        EXPECT_EQ(record.hasReward(), each.shown) << each.reward.value_or("(none)");
    }
}

}  // namespace

#include "Business/Other/Follow/DTO/PXMMasterEjectDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// 2024-05-06 00:00 UTC to 2024-05-12 23:59:59 UTC, and May 2024.
constexpr const char* kWeekStart = "1714953600000";
constexpr const char* kWeekEnd = "1715558399000";
constexpr const char* kMonthStart = "1714521600000";
constexpr const char* kMonthEnd = "1717199999000";

class PXMMasterEjectDTOTest : public testing::Test {
protected:
    static PXMMasterEjectDTO award(int64_t week, int64_t month) {
        return PXMBaseDTO::modelWithJSON<PXMMasterEjectDTO>(Json{{"weekRanking", week},
                                                                  {"monthRanking", month},
                                                                  {"weekStartTime", kWeekStart},
                                                                  {"weekEndTime", kWeekEnd},
                                                                  {"monthStartTime", kMonthStart},
                                                                  {"monthEndTime", kMonthEnd},
                                                                  {"volume", "2.5"}})
            .value_or(PXMMasterEjectDTO{});
    }
};

TEST_F(PXMMasterEjectDTOTest, TheAwardsKindAndIdentifier) {
    const ScopedTimeZone zone("UTC");
    const std::optional<std::string> user = "U-7";
    struct Case {
        int64_t week;
        int64_t month;
        std::string type;
        std::string identifier;
    };
    for (const Case& c : {Case{3, 0, "WEEK", "U-7-WEEK-20240506-20240512"},
                          Case{2, 5, "MONTH", "U-7-MONTH-20240501-20240531"},
                          Case{0, 0, "NONE", "U-7-NONE-00000000-00000000"},
                          Case{-1, -4, "NONE", "U-7-NONE-00000000-00000000"}}) {
        auto record = award(c.week, c.month);
        EXPECT_EQ(record.type(), c.type);
        EXPECT_EQ(record.isWeekMaster(), c.week > 0);
        EXPECT_EQ(record.isMonthMaster(), c.month > 0);
        EXPECT_EQ(record.identifier(user), c.identifier);
    }
    auto fixed = award(3, 0);
    EXPECT_EQ(fixed.identifier(user), "U-7-WEEK-20240506-20240512");
    fixed.weekRanking = 0;
    EXPECT_EQ(fixed.identifier("U-8"), "U-7-WEEK-20240506-20240512") << "fixed at its first read";
    EXPECT_EQ(award(3, 0).identifier(std::nullopt), "UNLOGIN-WEEK-20240506-20240512");
    EXPECT_EQ(award(3, 0).identifier(""), "UNLOGIN-WEEK-20240506-20240512");
}

TEST_F(PXMMasterEjectDTOTest, AStartAtMidnightUtcIsThePreviousDayWestOfUtc) {
    const ScopedTimeZone zone("America/New_York");
    EXPECT_EQ(award(3, 0).identifier("U-7"), "U-7-WEEK-20240505-20240512");
    EXPECT_EQ(PXMMasterRecordDTO::dateText(kWeekStart, "MM/dd"), "05/05");
    EXPECT_EQ(PXMMasterRecordDTO::dateText(std::nullopt, "yyyyMMdd"), "19691231") << "a missing time is 1970 UTC";
}

TEST(PXMMasterRecordDTOTest, LotsAndRatesReadAsDecimalsAndProfitsStayAsReceived) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMMasterRecordDTO>(Json{{"volume", "2.500"},
                                                                            {"surplusVolume", "-0.50"},
                                                                            {"profitRate", 12.5},
                                                                            {"profitLoss", "-12.30"},
                                                                            {"surplusProfitLoss", "0.00"},
                                                                            {"closeCount", 4},
                                                                            {"surplusCloseCount", -1}});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->volume, "2.5");
    EXPECT_EQ(record->surplusVolume, "-0.5");
    EXPECT_EQ(record->profitRate, "12.5");
    EXPECT_EQ(record->surplusProfitRate, "0") << "missing";
    EXPECT_EQ(record->profitLoss, "-12.30");
    EXPECT_EQ(record->surplusProfitLoss, "0.00");
    EXPECT_EQ(record->finalRanking, 0);
    EXPECT_EQ(record->surplusCloseCount, -1);
    const auto noProfits = PXMBaseDTO::modelWithJSON<PXMMasterRecordDTO>(Json::object());
    EXPECT_FALSE(noProfits->profitLoss);
    EXPECT_FALSE(noProfits->surplusProfitLoss);
}

}  // namespace

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

PXMMasterInfoDTO masterInfo(const Json& json) {
    return PXMBaseDTO::modelWithJSON<PXMMasterInfoDTO>(json).value_or(PXMMasterInfoDTO{});
}

TEST(PXMMasterInfoDTOTest, VolumeFallsBackOnTotalVolumeOnlyWhenVolumeIsMissing) {
    struct Case {
        Json json;
        std::optional<std::string> volume;
    };
    for (const Case& c : {Case{{{"totalVolume", "4.2"}}, "4.2"},
                          Case{{{"volume", "1.5"}, {"totalVolume", "4.2"}}, "1.5"},
                          Case{{{"totalVolume", 12.5}}, "12.5"}, Case{Json::object(), std::nullopt},
                          Case{{{"volume", nullptr}, {"totalVolume", "4.2"}}, std::nullopt}}) {
        EXPECT_EQ(masterInfo(c.json).volume, c.volume) << c.json.dump();
    }
}

TEST(PXMMasterInfoDTOTest, TheMasterTypeIsDerivedOnEveryRead) {
    struct Case {
        bool both;
        std::optional<std::string> masterType;
        unsigned derived;
    };
    for (const Case& c : {Case{false, "WEEK", 1}, Case{false, "MONTH", 2}, Case{false, "week", 0},
                          Case{false, "", 0}, Case{false, std::nullopt, 0}, Case{true, "WEEK", 3},
                          Case{true, std::nullopt, 3}}) {
        PXMMasterInfoDTO record;
        record.weekAndMonthMaster = c.both;
        record.masterType = c.masterType;
        EXPECT_EQ(record.u_masterType(), c.derived) << c.masterType.value_or("(none)") << " both " << c.both;
    }
    PXMMasterInfoDTO record = masterInfo({{"masterType", "WEEK"}});
    record.masterType = "MONTH";
    EXPECT_EQ(record.u_masterType(), PXMMasterInfoDTO::kMasterTypeMonth) << "never a stored value";
}

TEST(PXMMasterInfoDTOTest, RateTextsKeepTheSentRateAndSignOnlyAboveZero) {
    struct Case {
        std::optional<std::string> rate;
        const char* shown;
        const char* signedShown;
    };
    for (const Case& c : {Case{"0", "0%", "0%"}, Case{"5", "5%", "+5%"}, Case{"-1.5", "-1.5%", "-1.5%"},
                          Case{"12.50", "12.50%", "+12.50%"}, Case{std::nullopt, "0%", "0%"}, Case{"", "0%", "0%"},
                          Case{"abc", "0%", "0%"}, Case{"1e3", "0%", "0%"}}) {
        PXMMasterInfoDTO record;
        record.lastProfitPercent = c.rate;
        EXPECT_EQ(record.rateText(), c.shown) << c.rate.value_or("(none)");
        EXPECT_EQ(record.signedRateText(), c.signedShown) << c.rate.value_or("(none)");
    }
}

TEST(PXMMasterInfoDTOTest, TheWinRateIsADecimalQuotientAndTheBarHalfWithoutTrades) {
    struct Case {
        int64_t wins;
        int64_t losses;
        const char* rate;
        double bar;
    };
    for (const Case& c : {Case{1, 2, "33.33%", 1.0 / 3}, Case{2, 2, "50.00%", 0.5}, Case{0, 0, "0.00%", 0.5},
                          Case{3, 1, "75.00%", 0.75}, Case{2, 1, "66.67%", 2.0 / 3}, Case{0, 4, "0.00%", 0},
                          Case{-3, 1, "0.00%", 0}, Case{-1, -1, "0.00%", 0.5},
                          Case{INT64_MAX, INT64_MAX, "50.00%", 0.5}}) {
        PXMMasterInfoDTO record;
        record.profitCount = c.wins;
        record.lossCount = c.losses;
        EXPECT_EQ(record.winRateText(), c.rate) << c.wins << "/" << c.losses;
        EXPECT_DOUBLE_EQ(record.winBarRatio(), c.bar) << c.wins << "/" << c.losses;
    }
}

}  // namespace

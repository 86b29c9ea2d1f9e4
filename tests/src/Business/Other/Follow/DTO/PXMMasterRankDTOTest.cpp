#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"

#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

PXMMasterRankDTO ranking(const Json& json) {
    return PXMBaseDTO::modelWithJSON<PXMMasterRankDTO>(json).value_or(PXMMasterRankDTO{});
}

Json masters(int count) {
    Json list = Json::array();
    for (int index = 0; index < count; ++index) {
        list.push_back({{"userId", "M-" + std::to_string(index)}, {"rank_number", "77"}});
    }
    return list;
}

TEST(PXMMasterRankInfoDTOTest, TheProfitRateReadsAsItsShortestDecimal) {
    struct Case {
        Json rate;
        std::string shown;
    };
    for (const Case& c : {Case{"12.50", "12.5"}, Case{"8.000", "8"}, Case{"0.1234567", "0.123457"},
                          Case{"-3.20", "-3.2"}, Case{15, "15"}, Case{"15.00", "15"}, Case{nullptr, "0"},
                          Case{"abc", "0"}, Case{"", "0"}}) {
        Json json = {{"nickname", "Aurora"}};
        if (!c.rate.is_null()) json["profitPercent"] = c.rate;
        const auto entry = PXMBaseDTO::modelWithJSON<PXMMasterRankInfoDTO>(json);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->profitPercent, c.shown) << c.rate.dump();
    }
    const auto noDays = PXMBaseDTO::modelWithJSON<PXMMasterRankInfoDTO>(Json{{"userId", "M-1"}});
    EXPECT_FALSE(noDays->masterDays) << "missing days stay missing; the views show 0";
}

TEST(PXMMasterRankDTOTest, PlacesComeFromThePositionInTheList) {
    struct Case {
        int count;
        std::size_t at;
        std::string place;
    };
    for (const Case& c : {Case{3, 0, "01"}, Case{3, 2, "03"}, Case{10, 9, "10"}, Case{100, 99, "100"}}) {
        auto record = ranking({{"rankingList", masters(c.count)}});
        const auto& entries = record.rankingModelList();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(entries[c.at].rank_number, c.place) << "the server's 77 is overwritten";
        EXPECT_EQ(entries[c.at].userId, "M-" + std::to_string(c.at));
    }
    for (const Json& empty : {Json::array(), Json(nullptr), Json("none")}) {
        auto record = ranking({{"rankingList", empty}});
        EXPECT_TRUE(record.rankingModelList().empty()) << empty.dump();
        EXPECT_TRUE(record.rankingModelList().empty()) << "and on every later read";
    }
}

TEST(PXMMasterRankDTOTest, AnElementThatIsNoObjectIsSkippedAndTheOthersKeepTheirPlaces) {
    auto record = ranking({{"rankingList", Json::array({Json{{"userId", "A"}}, 7, "x", Json{{"userId", "B"}}})}});
    const auto& entries = record.rankingModelList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].rank_number, "01");
    EXPECT_EQ(entries[1].userId, "B");
    EXPECT_EQ(entries[1].rank_number, "04");
}

TEST(PXMMasterRankDTOTest, ThePeriodTextTruncatesToSecondsInTheDevicesTimeZone) {
    const ScopedTimeZone zone("UTC");
    // 2024-05-06 00:00:00 UTC and 2024-05-12 23:59:59.999 UTC.
    auto week = ranking({{"startTime", 1714953600000}, {"endTime", 1715558399999}});
    EXPECT_EQ(week.timeString(), "05/06 - 05/12");
    auto shortOfASecond = ranking({{"startTime", 1714953599999}, {"endTime", 1715558399999}});
    EXPECT_EQ(shortOfASecond.timeString(), "05/05 - 05/12") << "one ms short of midnight is the day before";
    auto missing = ranking(Json::object());
    EXPECT_EQ(missing.timeString(), "01/01 - 01/01");
    week.startTime = 0;
    EXPECT_EQ(week.timeString(), "05/06 - 05/12") << "held once built";

    const ScopedTimeZone west("America/New_York");
    EXPECT_EQ(ranking({{"startTime", 1714953600000}, {"endTime", 1715558399999}}).timeString(), "05/05 - 05/12");
}

// The typed cache keeps the period text as it was; the entries are numbered
// afresh from the list, whatever places the cached text holds.
TEST(PXMMasterRankDTOTest, ACachedRecordKeepsItsPeriodTextAndNumbersItsEntriesAfresh) {
    const ScopedTimeZone zone("UTC");
    auto record = ranking({{"startTime", 1714953600000}, {"endTime", 1715558399999}, {"rankingList", masters(3)}});
    ASSERT_EQ(record.rankingModelList().size(), 3u);
    ASSERT_EQ(record.timeString(), "05/06 - 05/12");
    Json stored = record.toJSONObject();
    stored["startTime"] = 0;
    stored["rankingModelList"] = Json::array({Json{{"userId", "M-0"}, {"rank_number", "09"}}});
    auto restored = ranking(stored);
    EXPECT_EQ(restored.timeString(), "05/06 - 05/12");
    ASSERT_EQ(restored.rankingModelList().size(), 3u);
    EXPECT_EQ(restored.rankingModelList()[0].rank_number, "01");
    EXPECT_EQ(restored.rankingModelList()[2].rank_number, "03");
}

}  // namespace

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

PXMConversationDTO message(const Json& json) {
    return PXMBaseDTO::modelWithJSON<PXMConversationDTO>(json).value_or(PXMConversationDTO{});
}

struct RoleCase {
    std::optional<const char*> level;  // nothing: no "level" key
    bool masterFlag;
    bool hostOrVip;
    bool master;
    bool vipAndMaster;
    bool vip;
    bool host;
};

// The rank text × master flag, read as the chat's cells pick their look.
TEST(PXMConversationDTOTest, RolesFollowTheLevelTextAndTheMasterFlag) {
    const RoleCase cases[] = {
        {"999", false, true, false, false, false, true},   {"999", true, true, false, false, false, true},
        {"0", false, true, false, false, true, false},     {"0", true, false, false, false, true, false},
        {"3", false, true, false, false, true, false},     {"3", true, false, false, true, true, false},
        {"5", false, true, false, false, true, false},     {"5", true, false, false, true, true, false},
        {"6", false, true, false, false, false, false},    {"6", true, false, false, true, false, false},
        {"-1", false, false, false, false, false, false},  {"-1", true, false, true, false, false, false},
        {"-2", false, false, false, false, false, false},  {"-2", true, false, false, false, false, false},
        {std::nullopt, false, true, false, false, true, false}, {std::nullopt, true, false, false, false, true, false},
        {"abc", false, true, false, false, true, false},   {"abc", true, false, false, false, true, false},
    };
    for (const RoleCase& c : cases) {
        Json json = {{"masterFlag", c.masterFlag}, {"nickname", "Nia"}};
        if (c.level) json["level"] = *c.level;
        SCOPED_TRACE(std::string("level ") + c.level.value_or("absent") + (c.masterFlag ? ", master" : ""));
        const PXMConversationDTO record = message(json);
        EXPECT_EQ(record.isHostOrVip(), c.hostOrVip);
        EXPECT_EQ(record.isMaster(), c.master);
        EXPECT_EQ(record.isVipAndMaster(), c.vipAndMaster);
        EXPECT_EQ(record.isVip(), c.vip);
        EXPECT_EQ(record.isHost(), c.host);
        EXPECT_EQ(record.levelImageName().has_value(), c.vip);
        EXPECT_EQ(record.nickname(), c.host ? BundleEx::localized("Living_Host") : std::string("Nia"));
    }
    // A level sent as a number reads the same.
    EXPECT_TRUE(message({{"level", 999}}).isHost());
}

TEST(PXMConversationDTOTest, AppendAddsTheGiftCountAndNothingElse) {
    PXMConversationDTO first = message(
        {{"messageType", "GIFT"}, {"userId", "7"}, {"messageExtra", {{"giftCount", 2}, {"giftId", 9}, {"giftType", "ROSE"}}}});
    const PXMConversationDTO second = message(
        {{"messageType", "GIFT"}, {"messageExtra", {{"giftCount", 3}, {"giftId", 4}, {"giftType", "CAR"}}}});
    first.append(second);
    EXPECT_EQ(first.u_giftCount(), 5);
    EXPECT_EQ(first.u_giftType(), "ROSE");
    EXPECT_EQ(first.messageExtra->giftId, 9);

    PXMConversationDTO plain = message({{"messageType", "TEXT"}, {"content", "hi"}});
    plain.append(second);
    EXPECT_FALSE(plain.messageExtra.has_value());
    EXPECT_EQ(plain.u_giftCount(), 0);
    EXPECT_FALSE(plain.u_giftType().has_value());
}

// What a log line may say of a message: its kind and counts, never what
// was written or who wrote it.
TEST(PXMConversationDTOTest, ItsDescriptionCarriesNoTextAndNoSender) {
    const PXMConversationDTO record = message({{"id", "M9"}, {"messageType", "TEXT"}, {"content", "my secret plan"},
                                                {"nickname", "Nia Nickname"}, {"userId", "10001"}});
    const std::string description = record.description();
    EXPECT_NE(description.find("TEXT"), std::string::npos);
    EXPECT_NE(description.find("M9"), std::string::npos);
    for (const char* hidden : {"secret", "Nia", "10001"}) EXPECT_EQ(description.find(hidden), std::string::npos) << hidden;
}

TEST(PXMLiveRecordsTest, TheDetailWorksOutItsStatusChatSwitchAndSymbols) {
    struct StatusCase {
        Json status;
        unsigned expected;
    };
    for (const StatusCase& c : {StatusCase{"LIVING", 1}, StatusCase{"END", 2}, StatusCase{"NOTICE", 0},
                                StatusCase{"living", 0}, StatusCase{"", 0}, StatusCase{nullptr, 0}}) {
        Json json = Json::object();
        if (!c.status.is_null()) json["status"] = c.status;
        EXPECT_EQ(PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(json)->u_status(), c.expected) << c.status;
    }
    for (const char* ban : {"DISABLE", "", "enable"}) {
        EXPECT_FALSE(PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>({{"banStatus", ban}})->u_banStatus()) << ban;
    }
    EXPECT_TRUE(PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>({{"banStatus", "ENABLE"}})->u_banStatus());

    const auto detail = PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(
        {{"id", "1024"}, {"liveTime", "1700000000000"}, {"startTime", 1700000000000.0},
         {"categoryList", Json::array({{{"symbolCode", "XAUUSD"}}, 7, {{"symbolCode", "EURUSD"}}, {{"symbolCode", "GBPUSD"}}})}});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->id, 1024) << "an id sent as text";
    ASSERT_EQ(detail->categoryModelList.size(), 3u) << "the element that is no object is skipped";
    EXPECT_EQ(detail->categoryModelList[0].symbolCode, "XAUUSD");
    EXPECT_EQ(detail->categoryModelList[2].symbolCode, "GBPUSD");
    EXPECT_TRUE(PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>({{"categoryList", Json::array()}})
                    ->categoryModelList.empty());
}

TEST(PXMLiveRecordsTest, MicEventsNumberTheirStatus) {
    const char* statuses[] = {"ACCEPT", "REQUEST", "CANCEL", "END", "REJECT", "CLOSE_MIC", "OPEN_MIC"};
    for (unsigned index = 0; index < 7; ++index) {
        EXPECT_EQ(PXMBaseDTO::modelWithJSON<ORVELChatroomMicModel>({{"status", statuses[index]}})->u_status(), index + 1);
    }
    EXPECT_EQ(PXMBaseDTO::modelWithJSON<ORVELChatroomMicModel>({{"status", "accept"}})->u_status(), 0u);
}

TEST(PXMLiveRecordsTest, CatalogueRecordsComeBackFromTheCacheUnchanged) {
    auto& cache = PXMCacheManager::sharedManager();
    const auto room = *PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>(
        {{"categoryList", Json::array()}, {"coverImage", "https://x.test/c.png"}, {"id", 1024}, {"liveTime", "17"},
         {"pageviews", 5}, {"status", "LIVING"}, {"subscribeFlag", 1}, {"title", "Gold"}, {"liveTeacherAvatar", "a"}});
    const auto broadcast = *PXMBaseDTO::modelWithJSON<PXMLiveStreamBroadcastDTO>(
        {{"columnId", "301"}, {"id", 2001}, {"liveTime", "1797796800000"}, {"title", "Fed"}, {"subscribeNumber", 120},
         {"status", "NOTICE"}, {"subscribeFlag", 1}});
    const auto playback = *PXMBaseDTO::modelWithJSON<PXMLiveStreamPlaybackDTO>(
        {{"columnId", 302}, {"id", 5001}, {"pageviews", 1234}, {"title", "Review"}, {"videoUrl", "https://v.test/1"}});
    EXPECT_TRUE(broadcast.subscribeFlag) << "a flag sent as 1";
    EXPECT_EQ(broadcast.columnId, 301) << "an id sent as text";
    cache.cacheArray(std::vector{room}, PXMCacheTypeDiscoverLivingList);
    cache.cacheArray(std::vector{broadcast}, PXMCacheTypeDiscoverColumnList);
    cache.cacheArray(std::vector{playback}, PXMCacheTypeDiscoverPlaybackList);
    cache.clearMemoryCache();
    EXPECT_EQ(cache.arrayForType<PXMLiveStreamListDTO>(PXMCacheTypeDiscoverLivingList), std::vector{room});
    EXPECT_EQ(cache.arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList), std::vector{broadcast});
    EXPECT_EQ(cache.arrayForType<PXMLiveStreamPlaybackDTO>(PXMCacheTypeDiscoverPlaybackList), std::vector{playback});

    cache.cacheArray(std::vector<PXMLiveStreamBroadcastDTO>{}, PXMCacheTypeDiscoverColumnList);
    EXPECT_TRUE(cache.arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList).empty());
    cache.clear();
}

}  // namespace

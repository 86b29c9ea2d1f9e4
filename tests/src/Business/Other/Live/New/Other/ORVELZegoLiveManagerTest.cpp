#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "sdk/CallLog.h"
#include "sdk/RealtimeEngineStandIn.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kRoomToken = "room-token-SECRET-42";

// A wrapper joined to room 12 as viewer 567 watching host 34, on the
// stand-in engine; every call and block is written into one sequence.
class ORVELZegoLiveManagerTest : public testing::Test {
protected:
    void SetUp() override {
        sdk::CallLog::shared().clear();
        core::Log::setMinimumLevel(core::LogLevel::Debug);
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            logLines.emplace_back(message);
        });
        sdk::CallLog::shared().setObserver([this](const std::string& call) { events.push_back(call); });
        manager = ORVELZegoLiveManager::create();
        engine = sdk::RealtimeEngineStandIn::current();
        ASSERT_TRUE(engine);
        manager->liveStartBlock = [this] { events.push_back("liveStart"); };
        manager->liveEndBlock = [this] { events.push_back("liveEnd"); };
        manager->kickoutBlock = [this] { events.push_back("kickout"); };
        manager->joinRoomSuccessBlock = [this](const PXMConversationDTO& join) {
            events.push_back("join " + join.messageType.value_or(""));
        };
        manager->audioStreamChangedBlock = [this](const sdk::RealtimeStream& stream, bool deleted) {
            events.push_back("audio " + stream.streamID + (deleted ? " deleted" : " added"));
        };
        manager->audioStreamExtraInfoChangedBlock = [this](const sdk::RealtimeStream& stream) {
            events.push_back("extra " + stream.streamID);
        };
        manager->roomUserCountChangedBlock = [this](int64_t count) { events.push_back("count " + std::to_string(count)); };
    }
    void TearDown() override {
        manager->destroy();
        manager.reset();
        sdk::CallLog::shared().setObserver({});
        core::Log::setSink({});
        core::Log::setMinimumLevel(core::LogLevel::Info);
        PXMUserManagerTestAccess::setUser(nullptr);
    }
    void join(uint64_t type = 0, ui::Size video = {720, 1280}) {
        manager->updateToken(kRoomToken, "567", "Viewer", "12", "12_34", "12_567_cohost", type, videoView, video);
        events.clear();
    }

    std::shared_ptr<ui::View> videoView = std::make_shared<ui::View>();
    std::shared_ptr<ORVELZegoLiveManager> manager;
    std::shared_ptr<sdk::RealtimeEngineStandIn> engine;
    std::vector<std::string> events;
    std::vector<std::string> logLines;
};

// The application id comes from the settings file, the environment's only
// while the defaults say so.
TEST_F(ORVELZegoLiveManagerTest, TheApplicationIdComesFromTheSettingsByTheEnvironmentKey) {
    auto& defaults = core::UserDefaults::standard();
    defaults.removeObjectForKey("kEnvironmentKey");
    EXPECT_EQ(ORVELZegoLiveManager::ZEGO_APP_ID(), 1000000001u);
    defaults.setBool(true, "kEnvironmentKey");
    EXPECT_EQ(ORVELZegoLiveManager::ZEGO_APP_ID(), 1000000002u);
    defaults.setBool(false, "kEnvironmentKey");
    EXPECT_EQ(ORVELZegoLiveManager::ZEGO_APP_ID(), 1000000001u);
    defaults.removeObjectForKey("kEnvironmentKey");
}

TEST_F(ORVELZegoLiveManagerTest, AWiderPictureFitsAndAnyOtherFills) {
    struct Case {
        ui::Size size;
        int mode;
    };
    for (const Case& c : {Case{{1280, 720}, 0}, Case{{720, 1280}, 1}, Case{{720, 720}, 1}, Case{{0, 0}, 1}}) {
        EXPECT_EQ(ORVELZegoLiveManager::viewModeForVideoSize(c.size), c.mode) << c.size.width << "x" << c.size.height;
    }
}

// The engine is made for scenario 8 with the sound monitor on; joining
// leaves and enters the room with the token, which no call entry and no
// log line holds; the host stream waits for the engine's word.
TEST_F(ORVELZegoLiveManagerTest, JoiningEntersTheRoomWithTheTokenAndKeepsItOutOfEveryLog) {
    EXPECT_EQ(engine->profile().scenario, 8);
    EXPECT_EQ(engine->profile().appID, ORVELZegoLiveManager::ZEGO_APP_ID());
    EXPECT_TRUE(engine->isSoundLevelMonitorOn());
    events.clear();
    manager->updateToken(kRoomToken, "567", "Viewer", "12", "12_34", "12_567_cohost", 0, videoView, {1280, 720});
    EXPECT_EQ(events, (std::vector<std::string>{"RealtimeEngine.logoutRoom 12", "RealtimeEngine.loginRoom 12 567 Viewer"}));
    EXPECT_EQ(engine->joinedRoom(), "12");
    EXPECT_EQ(engine->token(), kRoomToken);
    EXPECT_TRUE(engine->playingStreams().empty());
    engine->raiseStreamUpdate(0, {{"12_34", "Host", ""}});
    ASSERT_TRUE(engine->canvasOf("12_34"));
    EXPECT_EQ(engine->canvasOf("12_34")->viewMode, 0);
    EXPECT_EQ(engine->canvasOf("12_34")->view.lock(), videoView);
    engine->raiseRoomState(2, 1002001);
    manager->stop();
    for (const auto& entry : sdk::CallLog::shared().calls()) EXPECT_EQ(entry.find(kRoomToken), std::string::npos) << entry;
    for (const auto& line : logLines) EXPECT_EQ(line.find(kRoomToken), std::string::npos) << line;
    EXPECT_FALSE(logLines.empty());
}

// Streams are handled one by one in list order: the host's restarts its
// play, a co-host's plays as sound, any other is ignored; the host's
// deletion stops the viewer's own publishing too.
TEST_F(ORVELZegoLiveManagerTest, StreamUpdatesAreHandledInListOrder) {
    join();
    engine->raiseStreamUpdate(0, {{"12_9_cohost", "Guest", "{}"}, {"12_34", "Host", ""}, {"12_77", "Stray", ""}});
    EXPECT_EQ(events, (std::vector<std::string>{
                          "RealtimeEngine.stopPlayingStream 12_9_cohost",
                          "RealtimeEngine.startPlayingStream 12_9_cohost",
                          "audio 12_9_cohost added",
                          "RealtimeEngine.stopPlayingStream 12_34",
                          "RealtimeEngine.startPlayingStream 12_34 viewMode 1",
                          "liveStart",
                      }));
    EXPECT_EQ(manager->streamExtraInfo(), "streamID:12_9_cohost,info:{};\nstreamID:12_34,info:;\nstreamID:12_77,info:;\n");
    EXPECT_FALSE(engine->canvasOf("12_9_cohost")) << "a co-host is heard, not seen";

    manager->startPublish();
    ASSERT_EQ(engine->publishingStream(), "12_567_cohost");
    EXPECT_FALSE(engine->isCameraEnabled());
    events.clear();
    engine->raiseStreamUpdate(1, {{"12_34", "Host", ""}, {"12_9_cohost", "Guest", ""}});
    EXPECT_EQ(events, (std::vector<std::string>{
                          "RealtimeEngine.stopPlayingStream 12_34",
                          "RealtimeEngine.stopPublishingStream",
                          "liveEnd",
                          "RealtimeEngine.stopPlayingStream 12_9_cohost",
                          "audio 12_9_cohost deleted",
                      }));
    EXPECT_FALSE(engine->publishingStream());
    EXPECT_TRUE(engine->playingStreams().empty());
}

// Another role sees no stream, extra-information or quality event; room
// states and counts still pass.
TEST_F(ORVELZegoLiveManagerTest, AnotherRoleIgnoresStreamEventsButNotCounts) {
    join(1);
    engine->raiseStreamUpdate(0, {{"12_34", "Host", ""}});
    engine->raiseStreamExtraInfoUpdate({{"12_9_cohost", "Guest", "{}"}});
    engine->raiseRoomExtraInfoUpdate({{"status", "LIVING"}});
    engine->raiseOnlineUserCount(40);
    engine->raiseRoomState(1, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"count 40", "join JOIN"}));
    EXPECT_EQ(manager->roomUserCount(), 40);
    EXPECT_EQ(manager->roomExtraInfo(), "");
}

TEST_F(ORVELZegoLiveManagerTest, RoomStatesTellOnlyASuccessfulJoinAndTheKickOutCode) {
    join();
    struct Case {
        int reason;
        int code;
        std::vector<std::string> told;
    };
    for (const Case& c : {Case{0, 0, {}}, Case{1, 0, {"join JOIN"}}, Case{2, 1002001, {}}, Case{3, 0, {}},
                          Case{4, 0, {}}, Case{5, 0, {}}, Case{6, 1002050, {"kickout"}}, Case{6, 1002051, {}},
                          Case{9, 0, {}}}) {
        events.clear();
        engine->raiseRoomState(c.reason, c.code);
        EXPECT_EQ(events, c.told) << c.reason << " " << c.code;
    }
}

// The own stream's line names the signed-in user (or nobody), whether the
// host or the viewer muted him, and his co-host record; a refused line is
// only logged.
TEST_F(ORVELZegoLiveManagerTest, TheOwnStreamCarriesWhoIsOnTheMicrophoneAndWhetherHeIsMuted) {
    join();
    const auto sent = [this] { return nlohmann::json::parse(engine->streamExtraInfo()); };
    manager->startPublish();
    EXPECT_EQ(sent(), (nlohmann::json{{"guestUserId", ""}, {"guestUserAvatar", ""}, {"guestAudioMuted", "0"},
                                      {"guestMicRecordId", ""}}));
    auto user = std::make_shared<PXMUserDTO>();
    user->userId = "567";
    user->profilePhoto = "http://127.0.0.1/avatar.png";
    PXMUserManagerTestAccess::setUser(user);
    manager->setMicRecordId("88");
    EXPECT_EQ(sent()["guestUserId"], "567");
    EXPECT_EQ(sent()["guestUserAvatar"], "http://127.0.0.1/avatar.png");
    EXPECT_EQ(sent()["guestMicRecordId"], "88");
    manager->setIsAudioMute(true);
    EXPECT_TRUE(engine->isPublishAudioMuted());
    EXPECT_EQ(sent()["guestAudioMuted"], "1");
    manager->setIsAudioMute(false);
    EXPECT_FALSE(engine->isPublishAudioMuted());
    manager->setIsAudioMuteBySelf(true);
    EXPECT_TRUE(engine->isPublishAudioMuted());
    EXPECT_EQ(sent()["guestAudioMuted"], "1");

    engine->setExtraInfoErrorCode(1003);
    logLines.clear();
    manager->setMicRecordId(std::nullopt);
    EXPECT_EQ(sent()["guestMicRecordId"], "88") << "the refused line never reached the room";
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "❌ set stream extra info error: 1003"), logLines.end());
}

// Only another viewer's co-host stream tells of its changed line.
TEST_F(ORVELZegoLiveManagerTest, AnExtraInformationChangeTellsOnlyOfOtherCoHosts) {
    join();
    engine->raiseStreamExtraInfoUpdate(
        {{"12_34", "Host", "a"}, {"12_567_cohost", "Me", "b"}, {"12_9_cohost", "Guest", "c"}, {"12_77", "Stray", "d"}});
    EXPECT_EQ(events, (std::vector<std::string>{"extra 12_9_cohost"}));
}

// Leaving stops the host's stream and the room; destroying lets the engine go.
TEST_F(ORVELZegoLiveManagerTest, StoppingLeavesTheRoomAndDestroyingEndsTheEngine) {
    join();
    engine->raiseStreamUpdate(0, {{"12_34", "Host", ""}});
    events.clear();
    manager->stop();
    EXPECT_EQ(events, (std::vector<std::string>{"RealtimeEngine.stopPlayingStream 12_34", "RealtimeEngine.logoutRoom 12"}));
    EXPECT_FALSE(engine->joinedRoom());
    manager->destroy();
    EXPECT_FALSE(sdk::RealtimeEngine::sharedEngine());
}

}  // namespace

#include "sdk/CallLog.h"
#include "sdk/RealtimeEngineStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RecordingRealtimeHandler : public sdk::RealtimeEventHandler {
public:
    void onRoomStateChanged(int reason, int errorCode, const std::string& roomID) override {
        told.push_back("state " + std::to_string(reason) + " " + std::to_string(errorCode) + " " + roomID);
    }
    void onRoomOnlineUserCountUpdate(int count, const std::string& roomID) override {
        told.push_back("count " + std::to_string(count) + " " + roomID);
    }
    std::vector<std::string> told;
};

class RealtimeEngineStandInTest : public testing::Test {
protected:
    void SetUp() override { sdk::CallLog::shared().clear(); }
    void TearDown() override {
        sdk::RealtimeEngine::destroyEngine();
        sdk::RealtimeEngine::setFactory({});
    }
};

// One engine lives at a time; a new one replaces it and destroying leaves none.
TEST_F(RealtimeEngineStandInTest, OneEngineLivesFromCreationToDestruction) {
    EXPECT_FALSE(sdk::RealtimeEngine::sharedEngine());
    auto handler = std::make_shared<RecordingRealtimeHandler>();
    const auto first = sdk::RealtimeEngine::createEngine({7, 8}, handler);
    EXPECT_EQ(sdk::RealtimeEngine::sharedEngine(), first);
    EXPECT_EQ(first->profile().appID, 7u);
    const auto second = sdk::RealtimeEngine::createEngine({9, 8}, handler);
    EXPECT_EQ(sdk::RealtimeEngineStandIn::current(), second);
    sdk::RealtimeEngine::destroyEngine();
    EXPECT_FALSE(sdk::RealtimeEngineStandIn::current());
}

// Events reach the handler with the joined room while it lives, and
// nothing once it is gone; the token stays out of the call log.
TEST_F(RealtimeEngineStandInTest, RaisedEventsReachALivingHandlerWithTheRoom) {
    auto handler = std::make_shared<RecordingRealtimeHandler>();
    sdk::RealtimeEngine::createEngine({1, 8}, handler);
    const auto engine = sdk::RealtimeEngineStandIn::current();
    ASSERT_TRUE(engine);
    engine->loginRoom("12", "567", "Viewer", "secret-token");
    engine->raiseRoomState(1, 0);
    engine->raiseOnlineUserCount(40);
    EXPECT_EQ(handler->told, (std::vector<std::string>{"state 1 0 12", "count 40 12"}));
    EXPECT_EQ(sdk::CallLog::shared().calls(), std::vector<std::string>{"RealtimeEngine.loginRoom 12 567 Viewer"});
    handler.reset();
    engine->raiseRoomState(6, 1002050);
}

// A factory decides what kind of engine is made.
TEST_F(RealtimeEngineStandInTest, AFactoryMakesTheEngine) {
    int made = 0;
    sdk::RealtimeEngine::setFactory([&made] {
        ++made;
        return std::make_shared<sdk::RealtimeEngineStandIn>();
    });
    sdk::RealtimeEngine::createEngine({1, 8}, {});
    EXPECT_EQ(made, 1);
}

}  // namespace

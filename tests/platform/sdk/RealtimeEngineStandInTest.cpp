#include "sdk/CallLog.h"
#include "sdk/RealtimeEngineStandIn.h"

#include "core/RunLoop.h"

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

// With no room service to ask, a login fails a moment later, as an engine
// that reaches no service reports it; a newer login or a logout drops it.
TEST_F(RealtimeEngineStandInTest, WithoutARoomServiceTheLoginFails) {
    auto handler = std::make_shared<RecordingRealtimeHandler>();
    sdk::RealtimeEngine::createEngine({1, 8}, handler);
    const auto engine = sdk::RealtimeEngineStandIn::current();
    engine->loginRoom("12", "567", "Viewer", "first");
    engine->loginRoom("12", "567", "Viewer", "second");
    EXPECT_TRUE(handler->told.empty()) << "not before the loop turns";
    core::RunLoop::main().drain();
    const std::string failed = "state 2 " + std::to_string(sdk::RealtimeEngineStandIn::kNoRoomServiceErrorCode) + " 12";
    EXPECT_EQ(handler->told, std::vector<std::string>{failed}) << "one failure, for the newer login";
    engine->loginRoom("13", "567", "Viewer", "third");
    engine->logoutRoom("13");
    core::RunLoop::main().drain();
    EXPECT_EQ(handler->told.size(), 1u);
}

// The token travels to the room service only over https or to this machine.
TEST_F(RealtimeEngineStandInTest, OnlyASafeRoomServiceIsTaken) {
    struct Case {
        const char* address;
        bool taken;
    };
    const Case cases[] = {{"https://rooms.example.com/room", true}, {"http://127.0.0.1:8686/test/realtime/room", true},
                          {"http://localhost:8686/room", true},        {"http://rooms.example.com/room", false},
                          {"http://127.0.0.1.example.com/room", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(sdk::RealtimeEngineStandIn::isUsableRoomService(c.address), c.taken) << c.address;
}

}  // namespace

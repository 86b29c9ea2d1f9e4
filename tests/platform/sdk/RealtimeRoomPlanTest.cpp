/*
 * Checks the JSON plan that scripts a realtime room: who is streaming, how many are online and
 * which events follow at what time. The first test reads a full plan field by field; the second
 * feeds small variations to find where parse gives up. One bad entry rejects the entire plan, with
 * the video address as the exception.
 */
#include "sdk/RealtimeRoomPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A room with its host on air and a co-host who comes and goes.
TEST(RealtimeRoomPlanTest, AWholePlanReadsAsThePeerWroteIt) {
    // The adjacent raw strings join into a single JSON text.
    const auto plan = sdk::RealtimeRoomPlan::parse(
        R"({"errorCode":0,"onlineCount":36,)"
        R"("streams":[{"streamID":"1034_10099","userName":"Hana Host","extraInfo":"",)"
        R"("videoAddress":"http://127.0.0.1:8686/static/live-clip.webm"},)"
        R"({"streamID":"1034_1_cohost","userName":"Mia","videoAddress":"file:///etc/passwd"}],)"
        R"("schedule":[{"atMs":2000,"event":"added","streams":[{"streamID":"1034_2_cohost","userName":"Leo"}]},)"
        R"({"atMs":3000,"event":"soundLevels","levels":{"1034_2_cohost":0.8}},)"
        R"({"atMs":9000,"event":"onlineCount","count":35}],"periodMs":15000})");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->onlineCount, 36);
    ASSERT_EQ(plan->streams.size(), 2u);
    EXPECT_EQ(plan->streams[0].userName, "Hana Host");
    // Mia's file address is dropped without failing the plan, and her stream still counts among
    // the two above. The map is keyed by stream ID.
    EXPECT_EQ(plan->videoAddresses.size(), 1u) << "a video only from an http(s) address";
    EXPECT_EQ(plan->videoAddresses.at("1034_10099"), "http://127.0.0.1:8686/static/live-clip.webm");
    ASSERT_EQ(plan->schedule.size(), 3u);
    EXPECT_EQ(plan->schedule[0].event, sdk::RealtimeRoomPlan::Event::added);
    EXPECT_EQ(plan->schedule[0].streams[0].streamID, "1034_2_cohost");
    EXPECT_DOUBLE_EQ(plan->schedule[1].levels.at("1034_2_cohost"), 0.8);
    EXPECT_EQ(plan->schedule[2].count, 35);
    EXPECT_EQ(plan->periodMs, 15000);
}

// Anything but a whole plan is none: the login then fails as without a peer.
TEST(RealtimeRoomPlanTest, OnlyAWholePlanIsTaken) {
    struct Case {
        const char* body;
        bool taken;
    };
    // All top-level fields may be missing, so an empty object is a plan, and so is one that only
    // carries a non-zero errorCode. A schedule entry needs its atMs: 600000 is the last value
    // taken and 600001 is refused. With a periodMs the entry must also fall before the period
    // ends, so 4999 of 5000 passes and 5000 does not.
    const Case cases[] = {
        {R"({})", true},
        {R"({"errorCode":1002034})", true},
        {R"([])", false},
        {R"(not json)", false},
        {R"({"errorCode":"0"})", false},
        {R"({"onlineCount":-1})", false},
        {R"({"streams":[{"userName":"no id"}]})", false},
        {R"({"streams":{"streamID":"1"}})", false},
        {R"({"schedule":[{"atMs":1000,"event":"jumped"}]})", false},
        {R"({"schedule":[{"event":"added"}]})", false},
        {R"({"schedule":[{"atMs":-1,"event":"added"}]})", false},
        {R"({"schedule":[{"atMs":600001,"event":"added"}]})", false},
        {R"({"schedule":[{"atMs":600000,"event":"added"}]})", true},
        {R"({"schedule":[{"atMs":5000,"event":"added"}],"periodMs":5000})", false},
        {R"({"schedule":[{"atMs":4999,"event":"added"}],"periodMs":5000})", true},
        {R"({"schedule":[{"atMs":1,"event":"soundLevels","levels":{"a":-0.5}}]})", false},
        {R"({"schedule":[{"atMs":1,"event":"onlineCount","count":-3}]})", false},
        {R"({"periodMs":600001})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdk::RealtimeRoomPlan::parse(c.body).has_value(), c.taken) << c.body;
    }
}

}  // namespace

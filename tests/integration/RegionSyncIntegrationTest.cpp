/*
 * Checks how PXMRunInfo follows the server's idea of the current region. An answer with a new code
 * is completed with a dialling code where one is known, stored, announced by notification and
 * followed by a request for the service channels; a repeated code or an unusable answer leaves all
 * of that alone. The tests read the outcome from the model, the stored default, the fixture's
 * notification count and the broker's request log. Where nothing should happen, they first wait
 * for the answer to be delivered, since checking earlier would prove nothing.
 */
#include "IntegrationBrokerTest.h"

#include "Info/PXMRunInfo.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// With nothing stored under this key, a new PXMRunInfo starts from Japan, which the tests rely on.
constexpr const char* kRegionKey = "KCurrentRegion";
constexpr const char* kRegionPath = "/user/region";
constexpr const char* kSupportPath = "/front/common/support";

class RegionSyncIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // Has to happen before a test builds its PXMRunInfo, or a region left in the defaults
        // could be its starting point.
        defaults().removeObjectForKey(kRegionKey);
        regionChanges_ = core::NotificationCenter::defaultCenter().addObserver(
            PXMRunInfo::kLocationStateChangeNotification, nullptr, [this](const core::Notification& notification) {
                // The announcement carries neither sender nor payload, so a listener has to read
                // the new region from the configuration itself.
                EXPECT_EQ(notification.sender, nullptr);
                EXPECT_TRUE(notification.userInfo.is_null());
                ++regionChangeCount_;
            });
    }
    void TearDown() override {
        // The observer captures this fixture, so its registration ends before the fixture does.
        regionChanges_.reset();
        defaults().removeObjectForKey(kRegionKey);
        IntegrationBrokerTest::TearDown();
    }

    static core::UserDefaults& defaults() { return core::UserDefaults::standard(); }

    // Sets the answer for region requests from here on; calling it again replaces the previous
    // one. The handler outlives this call, so it keeps its own copy.
    static void answerRegion(TestAnswer answer) {
        broker().on("GET", kRegionPath, [answer](const TestBrokerRequest&) { return answer; });
    }
    // A running total over the test. Loops therefore compare with a count taken beforehand or keep
    // a tally of their own.
    static std::size_t requestCount(std::string_view path) {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    // Waits until the broker has answered count requests to path, then lets
    // the answers reach the client.
    static void waitForAnswers(std::string_view path, std::size_t count) {
        waitFor([&] { return requestCount(path) >= count; });
        settle();
    }
    // Turns the loop a little, so that answers under way are delivered.
    static void settle() { core::runUntil([] { return false; }, 200); }

    core::NotificationCenter::Token regionChanges_;
    // Counts announcements from whichever PXMRunInfo made them, the shared one included.
    int regionChangeCount_ = 0;
};

TEST_F(RegionSyncIntegrationTest, ANewRegionWithoutDiallingCodeIsCompletedStoredAnnouncedAndGetsItsChannels) {
    PXMRunInfo info;
    answerRegion(TestBroker::envelope(200, "success", {{"code", "BR"}, {"desc", "Brasil"}}));

    info.syncCurrentRegion();
    // The channel list is the last link of the chain, so once it is there the region has been set
    // and its follow-up request answered.
    waitFor([&] { return info.serviceListArray().has_value(); });

    EXPECT_EQ(info.regionModel().code, "BR");
    EXPECT_EQ(info.regionModel().desc, "Brasil");
    EXPECT_EQ(info.regionModel().phoneCode, "55");  // from the bundle's region table
    EXPECT_EQ(regionChangeCount_, 1);
    // Reading the stored text back and comparing whole models shows that the added dialling code
    // was stored as well.
    const auto stored = PXMBaseDTO::modelWithJSONString<PXMRegionDTO>(defaults().stringForKey(kRegionKey).value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, info.regionModel());
    EXPECT_EQ(requestCount(kSupportPath), 1u);

    // The broker's sample channels, every object among them (the element that is no object is left out).
    ASSERT_EQ(info.serviceListArray()->size(), TestBroker::kServiceChannelObjects);
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypePhone), info.serviceListArray()->at(0));
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypeEmail), info.serviceListArray()->at(1));
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypeLiveChat), info.serviceListArray()->at(2));
    // A type with no channel in the list gives null.
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypeSkype), nullptr);
}

TEST_F(RegionSyncIntegrationTest, TheDiallingCodeTheServerGivesIsKeptAndAnUnknownRegionStaysWithoutOne) {
    struct Case {
        Json region;
        std::optional<std::string> phoneCode;
    };
    // The bundle's table fills in only a missing or empty code: "5500" stays, while an empty one
    // for BR becomes "55". ZZ is not in the table, so empty stays empty and absent stays absent.
    const std::vector<Case> cases = {
        {{{"code", "BR"}, {"phoneCode", "5500"}}, "5500"},
        {{{"code", "BR"}, {"phoneCode", ""}}, "55"},
        {{{"code", "ZZ"}, {"phoneCode", ""}}, ""},
        {{{"code", "ZZ"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        PXMRunInfo info;
        answerRegion(TestBroker::envelope(200, "success", c.region));
        const std::size_t before = requestCount(kSupportPath);
        info.syncCurrentRegion();
        // A new region leads to a channel request, so one more of those means the region answer
        // has been handled.
        waitForAnswers(kSupportPath, before + 1);
        EXPECT_EQ(info.regionModel().code, c.region["code"].get<std::string>()) << c.region.dump();
        EXPECT_EQ(info.regionModel().phoneCode, c.phoneCode) << c.region.dump();
        // Without this the next PXMRunInfo would start from the region just stored. The second BR
        // case would then be no change, and its channel request would not come.
        defaults().removeObjectForKey(kRegionKey);
    }
}

TEST_F(RegionSyncIntegrationTest, TheCurrentRegionReportedAgainChangesNothing) {
    PXMRunInfo info;  // first launch: Japan, not stored
    answerRegion(TestBroker::envelope(200, "success", {{"code", "JP"}, {"desc", "Nippon"}, {"phoneCode", "0081"}}));

    info.syncCurrentRegion();
    // Only the region request can be waited for, because an unchanged region asks for no channels.
    waitForAnswers(kRegionPath, 1);

    // The codes alone are compared: JP equals JP, so the differing "Nippon" and "0081" are not
    // taken over.
    EXPECT_EQ(info.regionModel().desc, "Japan");
    EXPECT_EQ(info.regionModel().phoneCode, "81");
    EXPECT_EQ(defaults().objectForKey(kRegionKey), std::nullopt);
    EXPECT_EQ(regionChangeCount_, 0);
    EXPECT_EQ(requestCount(kSupportPath), 0u);
}

TEST_F(RegionSyncIntegrationTest, AnswersThatBringNoRegionChangeNothing) {
    // Where BR is present, something else rules it out: a code of 500, a "403" written as text, or
    // a list in place of an object. The others lack a usable region code or are no envelope at
    // all.
    const std::vector<std::pair<std::string, TestAnswer>> answers = {
        {"server failure", TestBroker::envelope(500, "busy", {{"code", "BR"}})},
        {"code as text of a failure", TestAnswer{200, {}, R"({"code": "403", "msg": "no", "data": {"code": "BR"}})"}},
        {"no data", TestBroker::envelope(200, "success")},
        {"a list", TestBroker::envelope(200, "success", Json::array({{{"code", "BR"}}}))},
        {"a region without code", TestBroker::envelope(200, "success", {{"desc", "Nowhere"}, {"phoneCode", "1"}})},
        {"an empty code", TestBroker::envelope(200, "success", {{"code", ""}})},
        {"no JSON", TestAnswer{200, {}, "<html>busy</html>"}},
        {"HTTP error", TestAnswer{503, {}, "unavailable"}},
    };
    std::size_t sent = 0;
    for (const auto& [name, answer] : answers) {
        PXMRunInfo info;
        answerRegion(answer);
        info.syncCurrentRegion();
        // The broker keeps the requests of earlier rounds, so the third round waits for a total of
        // three.
        waitForAnswers(kRegionPath, ++sent);
        EXPECT_EQ(info.regionModel().code, "JP") << name;
        EXPECT_EQ(defaults().objectForKey(kRegionKey), std::nullopt) << name;
        EXPECT_EQ(regionChangeCount_, 0) << name;
        EXPECT_EQ(requestCount(kSupportPath), 0u) << name;
    }
}

TEST_F(RegionSyncIntegrationTest, AFailedChannelListKeepsTheOneThereWas) {
    PXMRunInfo info;
    info.syncServiceList();
    waitFor([&] { return info.serviceListArray().has_value(); });
    // A copy, so that the later comparisons are with the list as it was and not with itself.
    const auto kept = *info.serviceListArray();
    ASSERT_EQ(kept.size(), TestBroker::kServiceChannelObjects);

    // Two kinds of failure: an envelope that reports 500, and an HTTP 502 whose body is not JSON.
    for (const TestAnswer& failure : {TestBroker::envelope(500, "busy"), TestAnswer{502, {}, "bad gateway"}}) {
        broker().on("GET", kSupportPath, [failure](const TestBrokerRequest&) { return failure; });
        const std::size_t before = requestCount(kSupportPath);
        info.syncServiceList();
        waitForAnswers(kSupportPath, before + 1);
        EXPECT_EQ(*info.serviceListArray(), kept);
    }

    // A later success replaces the list, however short.
    broker().on("GET", kSupportPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", Json::array({{{"contactType", "PHONE"}, {"info", "+81 3 0000"}}}));
    });
    info.syncServiceList();
    // The list has had a value since the first sync, so only its new size shows that the
    // replacement has arrived.
    waitFor([&] { return info.serviceListArray()->size() == 1; });
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypeLiveChat), nullptr);
    // The one channel left, with contactType "PHONE", is found under type 1.
    EXPECT_NE(info.serviceModelWithType(1), nullptr);
}

TEST_F(RegionSyncIntegrationTest, LaunchAsksForRegionThenChannels) {
    PXMRunInfo info;
    // Before the first sync there is no list at all, which is not the same as an empty one, and a
    // lookup still answers with null.
    EXPECT_FALSE(info.serviceListArray().has_value());
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypeLiveChat), nullptr);
    // Japan is already current, so this answer asks for no channels of its own; the single channel
    // request counted below belongs to the launch.
    answerRegion(TestBroker::envelope(200, "success", {{"code", "JP"}}));

    info.initConfig();
    waitFor([&] { return info.serviceListArray().has_value(); });
    // The channels may be answered before the region, so that answer is waited for separately. The
    // settling also gives a surplus request time to show up in the counts.
    waitForAnswers(kRegionPath, 1);
    EXPECT_EQ(requestCount(kRegionPath), 1u);
    EXPECT_EQ(requestCount(kSupportPath), 1u);
    EXPECT_EQ(broker().lastRequest(kRegionPath)->recorded.method, "GET");
    EXPECT_EQ(broker().lastRequest(kSupportPath)->recorded.method, "GET");
}

TEST_F(RegionSyncIntegrationTest, SigningInOrOutAsksForTheRegionAgain) {
    // The application's own configuration listens too: start it from Japan
    // and put it back afterwards.
    PXMRunInfo& application = PXMRunInfo::sharedManager();
    const PXMRegionDTO saved = application.regionModel();
    application.setRegionModel(*PXMBaseDTO::modelWithJSON<PXMRegionDTO>(Json{{"code", "JP"}}));
    PXMRunInfo info;
    answerRegion(TestBroker::envelope(200, "success", {{"code", "TH"}}));

    core::NotificationCenter::defaultCenter().post("kUserLoginStateChangeNotification");
    // Both configurations react to the one post, so both must have reached TH before the count is
    // read.
    waitFor([&] { return info.regionModel().code == "TH" && application.regionModel().code == "TH"; });
    EXPECT_EQ(info.regionModel().phoneCode, "66");
    // One announcement from each of the two configurations; setting Japan on the shared one above
    // added none.
    EXPECT_EQ(regionChangeCount_, 2);

    // Each change also asks for channels. Both answers are let in before the saved region goes
    // back and info is destroyed.
    waitForAnswers(kSupportPath, 2);
    application.setRegionModel(saved);
}

TEST_F(RegionSyncIntegrationTest, AnAnswerArrivingAfterTheConfigurationWentIsDropped) {
    answerRegion(TestBroker::envelope(200, "success", {{"code", "BR"}}, 100));
    {
        PXMRunInfo info;
        info.syncCurrentRegion();
        // The request must have reached the broker before the scope ends, or there would be no
        // answer left to drop.
        waitFor([] { return requestCount(kRegionPath) == 1; });
    }
    // Lets the held-back answer fall due and be delivered with its configuration already gone;
    // only then do the checks below mean anything.
    advance(100);
    settle();
    EXPECT_EQ(regionChangeCount_, 0);
    EXPECT_EQ(defaults().objectForKey(kRegionKey), std::nullopt);
}

}  // namespace

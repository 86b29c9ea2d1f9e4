/*
 * Checks how the client fetches, parses, keeps and re-reads the rule texts and settings a server
 * supplies, run against a test broker. One shared manager holds an entry per item and fills the
 * entries from two endpoints. A test sets what those endpoints answer, triggers a fetch or a read,
 * then looks at the entries and at the requests the broker recorded. Because the tests share the
 * manager, the fixture signs out and refetches before and after each of them. An answer has to be
 * set before the call that triggers its request.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The first endpoint answers with one object keyed by item name, the second with a "list" of key
// and value elements, so the bodies in the cases below are built differently.
constexpr const char* kConfigPath = "/front/common/config";
constexpr const char* kTextPath = "/front/common/text";

// The server-edited rule texts and settings as the running client holds them.
class FrontConfigIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        // Made at launch by the application.
        manager();
        settle();
    }
    void TearDown() override {
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        settle();
        IntegrationBrokerTest::TearDown();
    }

    static PXMFrontConfigManager& manager() { return PXMFrontConfigManager::sharedManager(); }
    static void fetchAll() {
        bool done = false;
        // The tests count on this block running after refused answers too. It writes to a local,
        // which the wait below keeps alive until then.
        manager().requestFrontConfig(manager().modelsArray(), [&done] { done = true; });
        waitFor([&] { return done; });
    }
    // Fresh entries, answered.
    static void settle() {
        // Calling config() first drops the values held so far. After settle() an item without a
        // usable answer is therefore empty, whereas fetchAll() on its own leaves earlier values in
        // place.
        manager().config();
        fetchAll();
        core::RunLoop::main().drain();
    }
    static std::optional<Json> result(int64_t type) {
        for (const auto& model : manager().modelsArray()) {
            if (model->type == type) return model->result;
        }
        ADD_FAILURE() << "no entry of type " << type;
        return std::nullopt;
    }
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    static void answer(const char* path, int64_t code, const Json& data) {
        broker().on("GET", path, [code, data](const TestBrokerRequest&) {
            return TestBroker::envelope(code, code == 200 ? "success" : "Busy", data);
        });
    }
};

TEST_F(FrontConfigIntegrationTest, EachAnswerFillsItsItemsByTheirRule) {
    struct Case {
        const char* name;
        Json config;
        Json texts;
        std::optional<Json> liveDisplaySwitch, followerRewardRule, inviteReward, bonusRule, piggyBankRule;
    };
    const Json rule = Json{{"title", "Follow"}};
    // The stored form decides the outcome. The switch's "1" stays a string, while the reward's
    // text "[1,2]" becomes a real array. The text "12" is valid JSON but neither object nor array,
    // so that configuration item stays empty; a text item such as "Keep it 30 days" is kept as a
    // plain string instead. A list element that is no object (17) or has an unknown key is passed
    // over without stopping the ones after it.
    const Case cases[] = {
        {"values as stored",
         {{"liveDisplaySwitch", "1"}, {"followerRewardRule", rule.dump()}, {"inviteReward", "[1,2]"}},
         {{"list", Json::array({{{"key", "bonusRule"}, {"value", "[\"a\"]"}},
                                {{"key", "piggyBankRule"}, {"value", "Keep it 30 days"}}})}},
         Json("1"), rule, Json::array({1, 2}), Json::array({"a"}), Json("Keep it 30 days")},
        {"configuration that is no JSON object or array, a text for another key",
         {{"followerRewardRule", "plain words"}, {"inviteReward", "12"}},
         {{"list", Json::array({17, {{"key", "unknownRule"}, {"value", "x"}},
                                {{"key", "bonusRule"}, {"value", "{\"n\":1}"}}})}},
         std::nullopt, std::nullopt, std::nullopt, Json{{"n", 1}}, std::nullopt},
        {"a text element without a value keeps nothing new",
         Json::object(),
         {{"list", Json::array({{{"key", "piggyBankRule"}}})}},
         std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        answer(kConfigPath, 200, test.config);
        answer(kTextPath, 200, test.texts);
        // Starts from fresh entries, so the piggy-bank text of the first case cannot linger where
        // the later cases expect no value.
        settle();
        EXPECT_EQ(result(PXMFrontConfigTypeLiveDisplaySwitch), test.liveDisplaySwitch);
        EXPECT_EQ(result(PXMFrontConfigTypeFollowerRewardRule), test.followerRewardRule);
        EXPECT_EQ(result(PXMFrontConfigTypeInviteReward), test.inviteReward);
        EXPECT_EQ(result(PXMFrontConfigTypeBonusRule), test.bonusRule);
        EXPECT_EQ(result(PXMFrontConfigTypePiggyBankRule), test.piggyBankRule);
    }
    EXPECT_EQ(broker().lastRequest(kConfigPath)->parameter("keys"), "liveDisplaySwitch,followerRewardRule,inviteReward");
    EXPECT_EQ(broker().lastRequest(kTextPath)->parameter("keys"),
              "followOrderRule,profitRankingRule,followOrderPartRule,openAccountLeverageText,bonusRule,"
              "friendHelpRule,bonusTypeDesc,inviterRewardRule,inviteSuccessText,inviteSuccessRewardRule,"
              "piggyBankRule");
}

TEST_F(FrontConfigIntegrationTest, TheBrokersItemsAreAllServed) {
    for (const auto& model : manager().modelsArray()) {
        SCOPED_TRACE(model->keyString);
        EXPECT_TRUE(model->result.has_value());
    }
    // The piggy-bank rules are a list of texts, the coupon kinds an object of two texts.
    const auto piggyBankRule = result(PXMFrontConfigTypePiggyBankRule);
    ASSERT_TRUE(piggyBankRule && piggyBankRule->is_array() && !piggyBankRule->empty());
    EXPECT_TRUE((*piggyBankRule)[0].is_string());
    const auto bonusTypeDesc = result(PXMFrontConfigTypeBonusTypeDesc);
    ASSERT_TRUE(bonusTypeDesc && bonusTypeDesc->is_object());
    EXPECT_TRUE(bonusTypeDesc->contains("cash") && bonusTypeDesc->contains("cashBack"));
    // The trading bonus's rules are seven texts.
    const auto bonusRule = result(PXMFrontConfigTypeBonusRule);
    ASSERT_TRUE(bonusRule && bonusRule->is_array());
    EXPECT_EQ(bonusRule->size(), 7u);
}

TEST_F(FrontConfigIntegrationTest, AFailedAnswerKeepsWhatWasThere) {
    ASSERT_TRUE(result(PXMFrontConfigTypeBonusRule).has_value());
    answer(kTextPath, 500, nullptr);
    answer(kConfigPath, 200, Json::array({1}));
    // Not settle(), whose fresh entries would throw away the very values that must survive a 500
    // and a 200 with an array in place of the object.
    fetchAll();
    EXPECT_TRUE(result(PXMFrontConfigTypeBonusRule).has_value());
    EXPECT_TRUE(result(PXMFrontConfigTypeInviteReward).has_value());
}

TEST_F(FrontConfigIntegrationTest, AReadRunsItsBlocksInOrderAndFetchesOnlyWhatIsMissing) {
    // With the texts refused, settling leaves the text entries empty. The reset then brings the
    // broker's own answers back, so the first read has something to fetch and gets it.
    answer(kTextPath, 500, nullptr);
    settle();
    broker().reset();
    std::vector<std::string> calls;
    const auto read = [&calls](int64_t type) {
        manager().getResultWithType(
            type,
            [&calls](const std::optional<Json>& value) {
                calls.push_back(value ? "result " + value->dump() : std::string("result none"));
            },
            [&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("end"); });
    };

    read(PXMFrontConfigTypeBonusRule);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    waitFor([&] { return calls.size() == 3; });
    EXPECT_EQ(calls[1].rfind("result [", 0), 0u) << calls[1];
    EXPECT_EQ(calls[2], "end");
    EXPECT_EQ(broker().lastRequest(kTextPath)->parameter("keys"), "bonusRule");
    // A read of one missing text still asks both endpoints; the one with nothing to fetch gets an
    // empty key list.
    EXPECT_EQ(broker().lastRequest(kConfigPath)->parameter("keys"), "");

    calls.clear();
    // Counted after the first read, so a request caused by the held value or by the codes 3 and
    // 999 would show as a difference.
    const int sent = requestsTo(kTextPath) + requestsTo(kConfigPath);
    read(PXMFrontConfigTypeBonusRule);
    EXPECT_EQ(calls.size(), 3u) << "a held value answers at once";
    read(3);
    read(999);
    EXPECT_EQ(calls.size(), 3u) << "codes without an item run no block";
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kTextPath) + requestsTo(kConfigPath), sent);

    calls.clear();
    answer(kTextPath, 500, nullptr);
    // Drops the held values so that the read must go to the refusing broker. The start and end
    // blocks still run around the empty result.
    manager().config();
    read(PXMFrontConfigTypePiggyBankRule);
    waitFor([&] { return calls.size() == 3; });
    EXPECT_EQ(calls[1], "result none") << "a failed fetch answers nothing";
}

TEST_F(FrontConfigIntegrationTest, ASignInChangeFetchesEverythingAgain) {
    const int before = requestsTo(kTextPath);
    answer(kTextPath, 200, {{"list", Json::array({{{"key", "bonusRule"}, {"value", "Signed-in rule"}}})}});
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
    // The count shows that a new request went out, the value that its answer was stored; either
    // one alone would end the wait too early.
    waitFor([&] { return requestsTo(kTextPath) > before && result(PXMFrontConfigTypeBonusRule) == Json("Signed-in rule"); });
    EXPECT_EQ(broker().lastRequest(kTextPath)->parameter("keys")->find("piggyBankRule") != std::string::npos, true);
}

}  // namespace

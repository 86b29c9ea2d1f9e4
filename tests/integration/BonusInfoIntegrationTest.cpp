/*
 * Drives the shared bonus info manager against the test broker and checks which description it
 * holds after a good fetch, after failed ones and when the signed-in user changes. The manager
 * outlives a single test, so the fixture empties it before each one. Answers come in on the run
 * loop, so a test starts a fetch, waits for a condition and then reads the model.
 */
#include "IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "support/PXMBonusInfoManagerTestAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

class BonusInfoIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // Clears what an earlier test left in the shared manager, so that a model seen later must
        // come from this test.
        PXMBonusInfoManagerTestAccess::answer(nullptr);
    }

    static PXMBonusInfoManager& bonus() { return PXMBonusInfoManager::sharedManager(); }

    // Comes back once the completion has run, whether or not the fetch brought a model; the
    // failure test depends on that.
    void fetchAndWait() {
        bool done = false;
        bonus().getBonusWithCompletion([&] { done = true; });
        waitFor([&] { return done; });
    }
};

TEST_F(BonusInfoIntegrationTest, AmountsArriveAsTheDecimalTextsTheServerSent) {
    fetchAndWait();
    const auto& model = bonus().bonusInfoModel();
    ASSERT_NE(model, nullptr);
    // Compared as text: a trip through a number would turn "5.50" into 5.5.
    EXPECT_EQ(model->totalWelcomeBonus, "1000");
    EXPECT_EQ(model->openAccountCashBack, "5.50");
    EXPECT_EQ(model->limitedTimeDepositLeftCashBonus, "35.25");
    EXPECT_EQ(model->demoBonus, "10000.00");
    EXPECT_FALSE(model->finishFirstDeposit);
    EXPECT_EQ(broker().lastRequest("/activity/welcome/bonusInfo")->parameter("latest"), "0");
}

TEST_F(BonusInfoIntegrationTest, AFailedFetchKeepsTheLastGoodDescriptionAndStillCompletes) {
    fetchAndWait();
    // A copy of the pointer keeps the first model alive, so the comparison in the loop is one of
    // identity: an equal but newly built model would fail it.
    const auto good = bonus().bonusInfoModel();
    ASSERT_NE(good, nullptr);
    // Three ways to fail: an error code in the envelope, a plain text reply with status 503, and a
    // success whose data is a text instead of an object.
    for (const TestAnswer& failure : {TestBroker::envelope(500, "busy"), TestAnswer::text(503, "down"),
                                      TestBroker::envelope(200, "success", "not a record")}) {
        broker().on("GET", "/activity/welcome/bonusInfo", [failure](const TestBrokerRequest&) { return failure; });
        fetchAndWait();
        EXPECT_EQ(bonus().bonusInfoModel(), good);
    }
}

TEST_F(BonusInfoIntegrationTest, ASignInDropsTheDescriptionAndOnlyTheNewUsersAnswerIsKept) {
    // Answers that tell who asked.
    broker().on("GET", "/activity/welcome/bonusInfo", [](const TestBrokerRequest& request) {
        // A request without the header reads as "" and so counts as signed out.
        const bool signedIn = request.recorded.header("Authorization").value_or("").starts_with("Bearer ");
        return TestBroker::envelope(200, "success", {{"totalWelcomeBonus", signedIn ? "20.00" : "50.00"}});
    });
    // Plants a model first, so that the null check after the sign-in shows it was dropped and not
    // merely never there.
    PXMBonusInfoManagerTestAccess::answer(std::make_shared<PXMWelcomeBonusInfoModel>());
    bool firstDone = false;
    bonus().getBonusWithCompletion([&] { firstDone = true; });
    // Signed in before the loop turns: the fetch above was made for nobody.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
    EXPECT_EQ(bonus().bonusInfoModel(), nullptr) << "the last user's description is gone at once";
    // Both halves matter: the overtaken fetch must still run its completion, and the model must be
    // one fetched for the new user.
    waitFor([&] { return firstDone && bonus().bonusInfoModel() != nullptr; });
    EXPECT_EQ(bonus().bonusInfoModel()->totalWelcomeBonus, "20.00");
    // The token comes first and the user's record later; its arrival must not clear or refetch
    // into something else.
    waitFor([&] { return PXMUserManager::sharedManager().user() != nullptr; });
    EXPECT_EQ(bonus().bonusInfoModel()->totalWelcomeBonus, "20.00") << "the user's record is no change of user";

    // Signing out is a change of user too.
    PXMUserManager::sharedManager().logout();
    EXPECT_EQ(bonus().bonusInfoModel(), nullptr);
    waitFor([&] { return bonus().bonusInfoModel() != nullptr; });
    EXPECT_EQ(bonus().bonusInfoModel()->totalWelcomeBonus, "50.00");
}

}  // namespace

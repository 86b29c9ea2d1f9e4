/*
 * Exercises the static calls of PXMEnticeNetwork against the test broker and checks which
 * parameters arrive, which calls are stopped before sending, and how answers change after claims
 * and a binding. The calls report through a completion, so the tests go through one helper that
 * waits and hands the result back as a value. What was sent is then read from the broker's own
 * record of requests. The last test is one running story: its steps change the broker's state, and
 * later steps depend on the earlier ones.
 */
#include "support/SignedInAppTest.h"

#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryRewardFlowDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "support/TestBrokerInvite.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// The referral programme's requests against the broker, signed in as the sample user.
class InviteNetworkIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        signIn(TestBrokerUsers::kSampleUserId);
    }

    // Sends one request and waits for its answer.
    static PXMResponseResult answerOf(const std::function<void(PXMBaseNetwork::Completion)>& send) {
        // Empty until the completion runs, so has_value() tells that an answer came, not that it
        // succeeded; a failed result ends the wait too. The completion writes into this local by
        // reference, so the wait has to stand between sending and reading.
        std::optional<PXMResponseResult> answer;
        send([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        return *answer;
    }
    // What the broker received as the last request to the endpoint.
    static Json parametersOf(const std::string& endpoint) {
        // Takes the last path segment only: "rewardFlow" looks up "/activity/invite/rewardFlow".
        // With no such request the result is JSON null, which differs from each expected object,
        // so an unsent request shows up as a failed comparison and not as a null access.
        const auto* request = broker().lastRequest("/activity/invite/" + endpoint);
        return request ? request->parameters : Json(nullptr);
    }
};

TEST_F(InviteNetworkIntegrationTest, TheRequestsSendTheirParametersAsTheBrokerReadsThem) {
    // One row per call: the endpoint to look up, the call itself, and its parameters with numbers
    // written as numbers where the caller passes numbers. Two rows share inviteesList, which works
    // because each row is checked before the next one is sent.
    const struct {
        const char* endpoint;
        std::function<void(PXMBaseNetwork::Completion)> send;
        Json sent;
    } cases[] = {
        {"rewardFlowBroadcast",
         [](auto done) {
             // No page is passed here; the page number 1 and size 20 expected below are added by
             // the network call.
             PXMEnticeNetwork::getReardFlowDataWithModelClass(
                 PXMResponseResult::modelClass<PXMEnticeRewardFlowDTO>(), std::move(done));
         },
         {{"pageNo", "1"}, {"pageSize", "20"}}},
        {"rewardFlow",
         [](auto done) {
             // The caller gives only the month, and the call adds page 1 with a size of 10000.
             PXMEnticeNetwork::getReardFlowWithModelClass(
                 PXMResponseResult::modelClass<PXMEnticeCashHistoryRewardFlowDTO>(), "2023-03", std::move(done));
         },
         {{"pageNo", "1"}, {"pageSize", "10000"}, {"yearMonth", "2023-03"}}},
        {"inviteesList",
         [](auto done) {
             // An empty progress type means no filter: the key is left out of the query instead of
             // being sent empty, so only the two page keys are expected.
             PXMEnticeNetwork::getInviteesListWithInviteProgressType(
                 "", 1, 20, PXMResponseResult::modelClass<PXMEnticeeListDTO>(), std::move(done));
         },
         {{"pageNo", 1}, {"pageSize", 20}}},
        {"inviteesList",
         [](auto done) {
             PXMEnticeNetwork::getInviteesListWithInviteProgressType(
                 "INCOMPLETE", 2, 20, PXMResponseResult::modelClass<PXMEnticeeListDTO>(), std::move(done));
         },
         {{"pageNo", 2}, {"pageSize", 20}, {"inviteProgressType", "INCOMPLETE"}}},
        {"historyStatistics",
         [](auto done) {
             // Unlike the reward flow calls, this one takes its page number and size from the
             // caller.
             PXMEnticeNetwork::getHistoryStatisticsWithModelClass(
                 PXMResponseResult::modelClass<PXMEnticeCashHistoryDTO>(), 1, 20, std::move(done));
         },
         {{"pageNo", 1}, {"pageSize", 20}}},
        {"bindInviter", [](auto done) { PXMEnticeNetwork::postToBindInviterWithInviteCode("", std::move(done)); },
         {{"inviteCode", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        // The result is dropped because only the sent parameters matter, but the wait is still
        // needed: the broker must have recorded the request before it is looked up.
        answerOf(c.send);
        // GET parameters arrive as query texts; the body's keep their kinds.
        Json expected = c.sent;
        // For the GET rows a number such as pageNo 2 becomes "2", while values already written as
        // text, like "2023-03", pass unchanged. The bindInviter row is compared as it stands.
        if (std::string(c.endpoint) != "bindInviter") {
            for (auto& [key, value] : expected.items()) {
                if (value.is_number()) value = std::to_string(value.get<int64_t>());
            }
        }
        // Compared without regard to key order, which the query does not keep.
        EXPECT_EQ(nlohmann::json::parse(parametersOf(c.endpoint).dump()), nlohmann::json::parse(expected.dump()));
    }
}

TEST_F(InviteNetworkIntegrationTest, ARequestWithoutTheIdsItNeedsIsNotSent) {
    // Each call has one empty text argument and is otherwise filled in, so that single gap is what
    // stops it.
    const std::function<void(PXMBaseNetwork::Completion)> sends[] = {
        [](auto done) { PXMEnticeNetwork::postToRemindProgressWithInviteesId("", "INVITEES_FIRST_DEPOSIT", std::move(done)); },
        [](auto done) { PXMEnticeNetwork::postToGetRedpackageWithInviteesId("INV1", "", std::move(done)); },
        [](auto done) {
            PXMEnticeNetwork::getInviteesListWithSortType(
                "LOST_DESC", "", 1, 20, PXMResponseResult::modelClass<PXMEnticerDataMonthDTO>(), std::move(done));
        },
    };
    // The count is taken after the sign-in, whose requests may already be in it. Comparing the
    // total, not one endpoint, shows that nothing at all went out.
    const std::size_t before = broker().requests().size();
    // A stopped call still has to run its completion with a failure; if it just returned, answerOf
    // would have no answer to give back.
    for (const auto& send : sends) EXPECT_FALSE(answerOf(send).isSuccess());
    EXPECT_EQ(broker().requests().size(), before);
}

TEST_F(InviteNetworkIntegrationTest, AnswersFillTheRecordsAndClaimsChangeTheProgramme) {
    // Having no inviter is a successful answer without a record, so callers must test the record
    // as well as isSuccess().
    const auto bind = answerOf([](auto done) {
        PXMEnticeNetwork::getInviteBindInfoWithModelClass(PXMResponseResult::modelClass<PXMEnticeBindInfoDTO>(),
                                                          std::move(done));
    });
    ASSERT_TRUE(bind.isSuccess());
    EXPECT_EQ(bind.record<PXMEnticeBindInfoDTO>(), nullptr) << "no inviter yet";

    const auto invitees = answerOf([](auto done) {
        PXMEnticeNetwork::getInviteesListWithInviteProgressType(
            "", 1, 20, PXMResponseResult::modelClass<PXMEnticeeListDTO>(), std::move(done));
    });
    ASSERT_TRUE(invitees.isSuccess());
    const auto rows = invitees.records<PXMEnticeeListDTO>();
    // Guards the use of rows[1] below; 20 is also the full page size asked for, and haveNext tells
    // that more invitees follow.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_TRUE(invitees.haveNext());
    EXPECT_EQ(rows[1]->kycRedPackageStatus, "CAN_RECEIVE");
    ASSERT_TRUE(rows[1]->redPackageUserId.has_value());

    // Both claims use the same two ids from the first list, so the second one is a true repeat.
    // The ids are dereferenced here, which is why the red package's id is asserted first.
    const auto claim = [&] {
        return answerOf([&](auto done) {
            PXMEnticeNetwork::postToGetRedpackageWithInviteesId(*rows[1]->inviteesId, *rows[1]->redPackageUserId,
                                                                std::move(done));
        });
    };
    EXPECT_TRUE(claim().isSuccess());
    EXPECT_FALSE(claim().isSuccess()) << "a red package is claimed once";
    // The list is fetched again because rows still holds the records of the first answer; the new
    // status has to come from the broker.
    const auto again = answerOf([](auto done) {
        PXMEnticeNetwork::getInviteesListWithInviteProgressType(
            "", 1, 20, PXMResponseResult::modelClass<PXMEnticeeListDTO>(), std::move(done));
    });
    EXPECT_EQ(again.records<PXMEnticeeListDTO>()[1]->kycRedPackageStatus, "RECEIVED");

    // Takes no id, so the same call sent twice is enough to test a repeated claim.
    const auto receive = [] { return answerOf([](auto done) { PXMEnticeNetwork::postToReceiveCashWithCompletionBlock(std::move(done)); }); };
    EXPECT_TRUE(receive().isSuccess());
    EXPECT_FALSE(receive().isSuccess()) << "the month's cash is claimed once";
    const auto month = answerOf([](auto done) {
        PXMEnticeNetwork::getInviterDataInCurrentMonthWithModelClass(
            PXMResponseResult::modelClass<PXMEnticerDataMonthDTO>(), std::move(done));
    });
    ASSERT_TRUE(month.record<PXMEnticerDataMonthDTO>());
    EXPECT_EQ(month.record<PXMEnticerDataMonthDTO>()->monthCanReceiveCash, "0");

    // Tried while the user still has no inviter, so an existing binding cannot be what refuses it.
    // The refusal must also leave the user free to bind the other code next.
    const auto bound = answerOf([](auto done) {
        PXMEnticeNetwork::postToBindInviterWithInviteCode(TestBrokerInvite::inviteCodeOf(TestBrokerUsers::kSampleUserId),
                                                          std::move(done));
    });
    EXPECT_FALSE(bound.isSuccess()) << "nobody binds their own code";
    const auto other = answerOf([](auto done) {
        PXMEnticeNetwork::postToBindInviterWithInviteCode(TestBrokerInvite::inviteCodeOf(TestBrokerUsers::kOtherUserId),
                                                          std::move(done));
    });
    EXPECT_TRUE(other.isSuccess());
    // The same request that gave no record at the start now gives one, naming the owner of the
    // accepted code.
    const auto inviter = answerOf([](auto done) {
        PXMEnticeNetwork::getInviteBindInfoWithModelClass(PXMResponseResult::modelClass<PXMEnticeBindInfoDTO>(),
                                                          std::move(done));
    });
    ASSERT_TRUE(inviter.record<PXMEnticeBindInfoDTO>());
    EXPECT_EQ(inviter.record<PXMEnticeBindInfoDTO>()->nickname,
              broker().users().nicknameOf(TestBrokerUsers::kOtherUserId));
}

}  // namespace

/*
 * Checks what the withdrawal requests would send and how they end when they cannot be sent. The
 * parameter builders are static and return ordered JSON, which is compared as dumped text, so key
 * order counts along with names and values. The submission's account id comes from the shared
 * account manager, so that state is set or cleared before a case is built and cleared again after
 * the test. The second test goes through the request functions themselves and collects their
 * completions by draining the main run loop.
 */
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "core/RunLoop.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Looks after the one piece of state these tests share, the account manager behind the
// submission's accountId.
class PXMCashOutNetworkTest : public ::testing::Test {
protected:
    // The manager outlives the test, so an account left in it could add an accountId to requests
    // built by later tests.
    void TearDown() override { PXMMetaTraderACTManager::shardManager().reset(); }

    // Resets before setting, so a case without an account does not see the one left by the case
    // before it.
    static void withAccount(bool hasAccount) {
        PXMMetaTraderACTManager::shardManager().reset();
        if (hasAccount) {
            PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("L-7"),
                                                           std::nullopt);
        }
    }
};

// Each request's parameter rules: the account where it is bound to one,
// "" for an absent value, a key left out for an absent optional one.
TEST_F(PXMCashOutNetworkTest, EachRequestSendsItsParametersByItsRules) {
    // Nothing is set here, so this shows what absent values become: FEMALE for the gender, "" for
    // the other keys that are sent, and no key at all for the optional ones.
    PXMCashOutInfoDTO bare;
    PXMCashOutInfoDTO full;
    // Empty and absent are kept apart: the empty gender goes out as "" and not as FEMALE, and the
    // empty middlename is sent, yet the empty branchName drops its key. idNumber is filled, but
    // the expected text has no key for it.
    full.bankId = "101";
    full.gender = "";
    full.branchName = "";
    full.branchCode = "062-000";
    full.middlename = "";
    full.idNumber = "X123";
    // The values are given by position: after the four required ones come account type, branch,
    // routing number and katakana name. In the dumped text the katakana name is the first of the
    // optional keys, so the two orders must not be confused.
    PXMCashOutNetwork::ZotaBankCard minimal{"5", "1234", "998877", "EMAIL", {}, {}, {}, {}};
    PXMCashOutNetwork::ZotaBankCard complete{"5", "1234", "998877", "EMAIL", "SAVINGS", "Tokyo", "0001", "ヤマダ"};
    struct Case {
        const char* name;
        bool hasAccount;
        // A function rather than a finished value, since the account must be set before the
        // parameters are built.
        std::function<Json()> parms;
        const char* expected;
    };
    const Case cases[] = {
        {"submission with an account", true, [] { return PXMCashOutNetwork::drawParms("100", "31"); },
         R"({"accountId":"L-7","money":"100","channelId":"31"})"},
        {"submission without an account", false, [] { return PXMCashOutNetwork::drawParms("100", "31"); },
         R"({"money":"100","channelId":"31"})"},
        {"submission with absent values", true, [] { return PXMCashOutNetwork::drawParms({}, {}); },
         R"({"accountId":"L-7","money":"","channelId":""})"},
        {"the quote carries no account", true, [] { return PXMCashOutNetwork::calcuteDrawOrderParms("100", {}); },
         R"({"money":"100","channelId":""})"},
        {"records are paged by pageNum", false, [] { return PXMCashOutNetwork::recordListParms(2, 20); },
         R"({"pageNum":2,"pageSize":20})"},
        {"an own account without gender goes as FEMALE", false,
         [&bare] { return PXMCashOutNetwork::drawAccountParms(bare, std::nullopt, std::nullopt); },
         R"({"address":"","bankId":"","cardBank":"","city":"","email":"","firstname":"","lastname":"","phone":"","gender":"FEMALE","locationId":"","cardNumber":""})"},
        {"an empty branch name is left out, an empty middle name sent", false,
         [&full] { return PXMCashOutNetwork::drawAccountParms(full, "123456", "EMAIL"); },
         R"({"address":"","bankId":"101","cardBank":"","city":"","email":"","firstname":"","lastname":"","phone":"","gender":"","locationId":"","cardNumber":"","branchCode":"062-000","verifyCode":"123456","verifyCodeType":"EMAIL","middlename":""})"},
        {"a gateway card sends the four required keys alone", false,
         [&minimal] { return *PXMCashOutNetwork::zotaBankCardParms(minimal); },
         R"({"bankId":"5","bankAccountNumber":"1234","verifyCode":"998877","verifyCodeType":"EMAIL"})"},
        {"and the others when present", false, [&complete] { return *PXMCashOutNetwork::zotaBankCardParms(complete); },
         R"({"bankId":"5","bankAccountNumber":"1234","verifyCode":"998877","verifyCodeType":"EMAIL","nameInKatakana":"ヤマダ","bankAccountType":"SAVINGS","bankBranch":"Tokyo","bankRoutingNumber":"0001"})"},
    };
    for (const Case& test : cases) {
        withAccount(test.hasAccount);
        EXPECT_EQ(test.parms().dump(), test.expected) << test.name;
    }
    // Takes one required value away from a card that was accepted above. The whole parameter set
    // then comes back as nullopt, not with a "" in that place.
    PXMCashOutNetwork::ZotaBankCard noCode = minimal;
    noCode.verifyCode.reset();
    EXPECT_EQ(PXMCashOutNetwork::zotaBankCardParms(noCode), std::nullopt) << "a required value is missing";
}

// A request missing a required value is not sent: it completes at once
// with the local failure.
TEST_F(PXMCashOutNetworkTest, ARequestMissingARequiredValueFailsLocally) {
    // The calls are wrapped to one signature, which lets a single loop judge them. Each passes
    // nullopt for an argument, or in the last case an empty card.
    std::vector<std::function<void(PXMBaseNetwork::Completion)>> requests = {
        [](auto done) { PXMCashOutNetwork::withdrawalPageInfoWithModelClass(nullptr, std::nullopt, done); },
        [](auto done) { PXMCashOutNetwork::getFeeInfoWithModelClass(nullptr, "EPAY", std::nullopt, done); },
        [](auto done) { PXMCashOutNetwork::cancelWithdrawWithNo(std::nullopt, done); },
        [](auto done) { PXMCashOutNetwork::getZotaBankListWithModelClass(nullptr, "ZOTA", std::nullopt, done); },
        [](auto done) { PXMCashOutNetwork::addZotaWithdrawalBankCardWithId({}, done); },
    };
    for (std::size_t index = 0; index < requests.size(); ++index) {
        // Both start empty, so a completion that never ran fails the comparison instead of going
        // unnoticed. They are captured by reference, so the completion has to run before this pass
        // of the loop ends.
        std::optional<int64_t> code;
        std::optional<std::string> message;
        requests[index]([&](const PXMResponseResult& result) {
            code = result.responseCode();
            message = result.responseMessage();
        });
        // Runs what is queued on the main loop, so a completion that was posted there, not called
        // directly, has arrived before the checks.
        core::RunLoop::main().drain();
        EXPECT_EQ(code, PXMResponseResult::kCodeLocalFailure) << "request " << index;
        EXPECT_EQ(message, BundleEx::localized("Net_Error")) << "request " << index;
    }
}

}  // namespace

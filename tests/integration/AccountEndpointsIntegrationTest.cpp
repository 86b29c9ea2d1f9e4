/*
 * Runs the account network calls one at a time against the test broker and compares the request
 * each puts on the wire with a table row. The fixture's helper answers the endpoint with a plain
 * success, fires the call and hands back what the broker recorded. The test walks the table and
 * checks method, path and the exact parameters, so the content of the answers plays no part.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Network = PXMMetaTraderACTNetwork;
using Completion = Network::Completion;

class AccountEndpointsIntegrationTest : public IntegrationBrokerTest {
protected:
    // Returns a reference into the broker's own request log, so the caller must finish reading it
    // before the next send adds an entry.
    const TestBrokerRequest& send(const std::string& method, const std::string& path,
                                  const std::function<void(Completion)>& request) {
        broker().on(method, path, [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); });
        // Counted before the call goes out, so that exactly one new entry proves the call sent
        // neither nothing nor a second request.
        const std::size_t before = broker().requests().size();
        bool answered = false;
        request([&answered](const PXMResponseResult&) { answered = true; });
        // The completion writes to a local through a reference, so the wait has to come before the
        // return.
        waitFor([&] { return answered; });
        EXPECT_EQ(broker().requests().size(), before + 1);
        return broker().requests().back();
    }
};

TEST_F(AccountEndpointsIntegrationTest, EachCallSendsItsMethodPathAndParameters) {
    const Network::ModelClass none;
    struct Case {
        const char* method;
        const char* path;
        std::function<void(Completion)> request;
        // Calls without parameters use Json::object() here, because a default Json is null and
        // does not equal an empty object.
        Json parameters;
    };
    // Missing values are treated differently by call: an empty or absent leverage leaves the key
    // out, while an absent account id is still sent as an empty accountId.
    const std::vector<Case> cases = {
        {"GET", "/trade/account/list", [&](Completion done) { Network::getMTAccountListWithClassModel(none, done); },
         Json::object()},
        {"POST", "/trade/account/open",
         [&](Completion done) { Network::openMTAccountWithLiveStatus("LIVE", "200", none, done); },
         {{"accountType", "LIVE"}, {"leverage", "200"}}},
        {"POST", "/trade/account/open",
         [&](Completion done) { Network::openMTAccountWithLiveStatus("DEMO", "", none, done); },
         {{"accountType", "DEMO"}}},
        {"POST", "/trade/account/open",
         [&](Completion done) { Network::openMTAccountWithLiveStatus("DEMO", std::nullopt, none, done); },
         {{"accountType", "DEMO"}}},
        {"GET", "/trade/account/open/info",
         [&](Completion done) { Network::getMTAccountOpenInfoWithClassModel(none, done); }, Json::object()},
        {"GET", "/trade/account/capital", [&](Completion done) { Network::getMTAccountCapital("L-7", none, done); },
         {{"accountId", "L-7"}}},
        {"GET", "/trade/account/capital",
         [&](Completion done) { Network::getMTAccountCapital(std::nullopt, none, done); }, {{"accountId", ""}}},
        {"GET", "/trade/account/password/sendEmail",
         [&](Completion done) { Network::getMTAccountPwdByEmailWithAccountID("L-7", none, done); },
         {{"accountId", "L-7"}}},
        {"GET", "/trade/account/password/sendSms",
         [&](Completion done) { Network::getMTAccountPwdByPhoneWithAccountID("L-7", none, done); },
         {{"accountId", "L-7"}}},
        {"PUT", "/trade/account/password/change",
         [&](Completion done) { Network::changeMTAccountPwdWithAccountID("L-7", "old-1", "new-2", none, done); },
         {{"accountId", "L-7"}, {"oldPassword", "old-1"}, {"newPassword", "new-2"}}},
        {"GET", "/trade/account/mt5/download/email",
         [&](Completion done) { Network::sendDownloadLinkToEmailWithAccountID("L-7", done); },
         {{"accountId", "L-7"}}},
        {"GET", "/user/info/identity/status",
         [&](Completion done) { Network::getKycStatusWithModelClass(none, done); }, Json::object()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.method) + " " + test.path + " " + test.parameters.dump());
        const TestBrokerRequest& request = send(test.method, test.path, test.request);
        EXPECT_EQ(request.recorded.method, test.method);
        EXPECT_EQ(request.recorded.path, test.path);
        // Both sides become plain json, which sorts its keys, so parameter order does not matter
        // but an extra or missing key fails.
        EXPECT_EQ(nlohmann::json(request.parameters), nlohmann::json(test.parameters));
        // Wrapped in std::string to compare the text, not the pointers.
        if (std::string(test.method) != "GET") {
            EXPECT_TRUE(request.plainText.has_value()) << "bodies, passwords among them, travel enciphered";
        }
    }
}

}  // namespace

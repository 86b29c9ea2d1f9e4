/*
 * Gives tests a fixture that sends plain requests to the test broker and reads back code, data and
 * paging flag, without any screen in between. A test signs in first, which puts a token into the
 * shared user manager, and then uses the helpers, which block until the answer is in. Signing out
 * at the end keeps that token from reaching the next test.
 */
#pragma once

#include "IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMBaseNetwork.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The broker reached through the plain request road, with the account named
// outright, so that what is checked is the broker's books.
class BrokerRequestTest : public IntegrationBrokerTest {
protected:
    using Json = nlohmann::ordered_json;

    void TearDown() override {
        PXMUserManager::sharedManager().logout();
        IntegrationBrokerTest::TearDown();
    }

    void signIn(const std::string& userId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
    }

    struct Answer {
        int64_t code = 0;
        Json data;
        bool haveNext = false;
    };
    // Turns the callback into a return value by waiting on the run loop. An answer without data
    // becomes a null Json, so callers need not deal with a pointer.
    Answer call(const char* method, const char* path, const Json& parms) {
        std::optional<Answer> answer;
        PXMBaseNetwork::requestDataFromUrl(PXMBaseNetwork::urlWithSuffixPath(path), parms, method, {},
                                           [&answer](const PXMResponseResult& result) {
                                               const Json* raw = result.rawData();
                                               answer = Answer{result.responseCode(), raw ? *raw : Json(), result.haveNext()};
                                           });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }
    // The response code is dropped here; a test about a refusal has to use call.
    Json capital(const std::string& accountId) {
        return call("GET", "/trade/account/capital", {{"accountId", accountId}}).data;
    }
    // Buys at the given price and returns only the code. Volume and price travel as texts, which
    // keeps their decimals as written.
    int64_t order(const std::string& accountId, const char* symbol, const char* volume, const char* price) {
        return call("POST", "/trade/order/open",
                    {{"accountId", accountId}, {"symbol", symbol}, {"direction", "BUY"}, {"volume", volume},
                     {"price", price}})
            .code;
    }
};


/*
 * Checks how the answer of a token endpoint is sorted into tokens or one error text, from the HTTP
 * status and the body together. In these cases an answer carries tokens or an error, never both.
 */
#include "sdk/OAuthTokenAnswer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using sdk::OAuthTokenAnswer;

TEST(OAuthTokenAnswerTest, TakesTheTokensOfASuccessAndTheReasonOfAnythingElse) {
    struct Case {
        int64_t status;
        const char* body;
        std::optional<std::string> idToken;
        std::optional<std::string> accessToken;
        std::optional<std::string> error;
    };
    // An error named in the body wins over the status and over any token beside it, as the 400 row
    // shows. Failing that, a bad status is reported by number, even for an empty body. An empty or
    // non-string token counts as absent, and with neither token left the answer is "no token".
    const Case cases[] = {
        {200, R"({"id_token":"eyJ.a.b","access_token":"ya29","token_type":"Bearer","expires_in":3599})", "eyJ.a.b",
         "ya29", std::nullopt},
        {200, R"({"access_token":"fb-1"})", std::nullopt, "fb-1", std::nullopt},
        {200, R"({"id_token":"","access_token":42})", std::nullopt, std::nullopt, "no token"},
        {200, R"({"error":"invalid_grant"})", std::nullopt, std::nullopt, "invalid_grant"},
        {400, R"({"error":"invalid_grant","id_token":"not-now"})", std::nullopt, std::nullopt, "invalid_grant"},
        {500, "down", std::nullopt, std::nullopt, "status 500"},
        {200, "[1,2]", std::nullopt, std::nullopt, "unreadable answer"},
        {200, "", std::nullopt, std::nullopt, "unreadable answer"},
        {0, "", std::nullopt, std::nullopt, "status 0"},
    };
    for (const Case& test : cases) {
        const OAuthTokenAnswer answer = OAuthTokenAnswer::parse(test.status, test.body);
        EXPECT_EQ(answer.idToken, test.idToken) << test.body;
        EXPECT_EQ(answer.accessToken, test.accessToken) << test.body;
        EXPECT_EQ(answer.error, test.error) << test.body;
    }
}

}  // namespace

/*
 * Checks how the query of an OAuth return is parsed and when its code may be used. parse always
 * yields an object, with bad input turned into an error, and grants then decides from that object
 * and the expected state.
 */
#include "sdk/OAuthRedirect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using sdk::OAuthRedirect;

TEST(OAuthRedirectTest, ReadsTheCodeStateAndErrorOfTheReturn) {
    struct Case {
        const char* query;
        std::optional<std::string> code;
        std::optional<std::string> state;
        std::optional<std::string> error;
    };
    // Values are form-decoded: "4%2F0Ab" becomes "4/0Ab" and "a+b%20c" becomes "a b c". A name
    // with no value gives an empty string, while an absent name gives nullopt. A repeated name, a
    // broken escape or bytes that are not UTF-8 drop code and state together and leave
    // invalid_request.
    const Case cases[] = {
        {"code=4%2F0Ab&state=s-1&scope=openid+email", "4/0Ab", "s-1", std::nullopt},
        {"state=a+b%20c&code=x", "x", "a b c", std::nullopt},
        {"error=access_denied&state=s-1", std::nullopt, "s-1", "access_denied"},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"&&code=&state", "", "", std::nullopt},
        {"code=a&code=b&state=s", std::nullopt, std::nullopt, "invalid_request"},
        {"state=s&state=s&code=a", std::nullopt, std::nullopt, "invalid_request"},
        {"code=%ZZ&state=s", std::nullopt, std::nullopt, "invalid_request"},
        {"code=%FF&state=s", std::nullopt, std::nullopt, "invalid_request"},
    };
    for (const Case& test : cases) {
        const OAuthRedirect redirect = OAuthRedirect::parse(test.query);
        EXPECT_EQ(redirect.code, test.code) << test.query;
        EXPECT_EQ(redirect.state, test.state) << test.query;
        EXPECT_EQ(redirect.error, test.error) << test.query;
    }
}

TEST(OAuthRedirectTest, GrantsACodeOnlyWithTheStateTheSignInWasBegunWith) {
    struct Case {
        const char* query;
        bool granted;
    };
    // Needs a non-empty code, the exact state, case included, and no error. The repeated code
    // fails because parse has already turned it into an error.
    const Case cases[] = {
        {"code=c&state=expected", true},
        {"code=c&state=other", false},
        {"code=c", false},
        {"code=&state=expected", false},
        {"code=c&state=expected&error=server_error", false},
        {"code=c&state=expected&code=d", false},
        {"code=c&state=EXPECTED", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(OAuthRedirect::parse(test.query).grants("expected"), test.granted) << test.query;
    }
}

}  // namespace

#pragma once

#include <cstdint>
#include <map>
#include <string>

class TestBroker;

// The outside sign-in providers (Google, Facebook, Apple) as the local
// broker plays them, under "/oauth/NAME/": an authorization page that sends
// the browser straight back to the app's loopback address with a code and
// the state it was given, and a token endpoint that exchanges the code,
// once, for an identity and an access token, only with the verifier whose
// S256 challenge the page was asked with and the same client and return
// address. Each code's tokens are new, so each sign-in brings a user of its
// own. A refused exchange answers 400 with {"error": "invalid_grant"}.
class TestBrokerOutsideProviders {
public:
    static constexpr const char* kProviders[] = {"google", "facebook", "apple"};

    void serve(TestBroker& broker);
    void reset() {
        grants_.clear();
        next_ = 1;
        exchanged_ = 0;
    }

    static std::string authorizationPath(const std::string& provider) { return "/oauth/" + provider + "/authorize"; }
    static std::string tokenPath(const std::string& provider) { return "/oauth/" + provider + "/token"; }

    // Codes handed out and exchanged, over all providers.
    int codesIssued() const { return next_ - 1; }
    int codesExchanged() const { return exchanged_; }

private:
    struct Grant {
        std::string provider;
        std::string clientId;
        std::string redirectUri;
        std::string challenge;
    };

    std::map<std::string, Grant> grants_;  // by code, until exchanged
    int next_ = 1;
    int exchanged_ = 0;
};

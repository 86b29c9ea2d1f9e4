#pragma once

#include "sdk/SocialShare.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct OAuthRedirect;

// Outside sign-in as an installed application makes it with OAuth 2.0: the
// authorization-code grant with a PKCE proof (S256), in the system browser,
// back to a loopback address. A sign-in opens the provider's authorization
// page in the browser (through the opener it was given) with a fresh state
// and code challenge; the page sends the browser back to a server on a free
// loopback port, which takes the code only with the very state sent; the
// code is then exchanged, with the verifier, at the provider's token
// endpoint, and the provider's tokens are handed over as the provider's
// answer: "id_token" and "access_token" as texts, and for Apple the identity
// token as "identityToken" bytes.
//
// A platform can sign in only when it is registered with a client
// identifier and both endpoints at https addresses (plain http to this
// machine alone, for the local test broker). One sign-in runs at a time: a
// new one cancels the one before. A user who never comes back ends the
// sign-in as cancelled after kSignInTimeoutMs. Nothing of the exchange (code,
// state, verifier, tokens) is logged or kept once it has ended.
class LoopbackOAuthSignIn : public SocialShare, public std::enable_shared_from_this<LoopbackOAuthSignIn> {
public:
    using BrowserOpener = std::function<bool(const std::string& url)>;

    static constexpr int64_t kSignInTimeoutMs = 180'000;
    static constexpr const char* kRedirectPath = "/oauth2redirect";

    explicit LoopbackOAuthSignIn(BrowserOpener openBrowser);
    ~LoopbackOAuthSignIn() override;

    void registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) override;
    bool canAuthorize(int providerNumber) const override;
    void authorize(int providerNumber, const std::optional<nlohmann::json>& settings,
                   StateChanged onStateChanged) override;
    // This machine has none of the platforms' apps: a share fails, later.
    void share(int platformCode, const ShareParameters& parameters, ShareStateChanged onStateChanged) override;

    // Whether the configuration names everything a sign-in needs.
    static bool isUsable(const SocialPlatformConfig& config);

private:
    struct Attempt;

    const SocialPlatformConfig* registration(int providerNumber) const;
    void onRedirect(uint64_t attemptId, const std::string& query);
    void exchange(const OAuthRedirect& redirect);
    void onTokenAnswer(uint64_t attemptId, int64_t status, const std::string& body);
    // Ends the sign-in under way, if it is still attemptId's, with the state.
    void finish(uint64_t attemptId, int state, const std::optional<SocialUser>& user,
                const std::optional<std::string>& error);
    static void failLater(StateChanged onStateChanged, std::string error);

    BrowserOpener openBrowser_;
    std::vector<SocialPlatformConfig> registered_;
    std::unique_ptr<Attempt> attempt_;
    uint64_t nextAttemptId_ = 1;
};

}  // namespace sdk

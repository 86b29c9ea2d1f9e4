#include "sdk/LoopbackOAuthSignIn.h"

#include "core/Crypto.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/Url.h"
#include "net/HttpClient.h"
#include "net/LoopbackRedirectServer.h"
#include "sdk/OAuthRedirect.h"
#include "sdk/OAuthTokenAnswer.h"

#include <algorithm>

namespace sdk {

namespace {

constexpr const char* kOAuthLogTag = "outside-sign-in";
constexpr std::size_t kVerifierBytes = 32;
constexpr std::size_t kStateBytes = 16;
constexpr int64_t kTokenTimeoutMs = 30'000;
constexpr int64_t kTokenAnswerMaxBytes = 64 * 1024;
constexpr const char* kReturnPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>vexlin</title></head>"
    "<body><p>You can close this page and return to the app.</p></body></html>";

bool isSecureOrLoopback(const std::string& address) {
    const auto url = core::Url::parse(address);
    if (!url || !url->scheme() || url->host().value_or("").empty()) return false;
    return *url->scheme() == "https" || (*url->scheme() == "http" && core::Url::isLoopbackHost(*url->host()));
}

std::string formEncoded(const std::string& text) {
    return core::Url::percentEncode(text, core::Url::queryItemAllowedCharacters());
}

}  // namespace

// One sign-in under way: what it was begun with and what it waits for.
struct LoopbackOAuthSignIn::Attempt {
    uint64_t id = 0;
    SocialPlatformConfig config;
    std::string state;
    std::string verifier;
    StateChanged onStateChanged;
    std::unique_ptr<net::LoopbackRedirectServer> server;
    std::shared_ptr<core::Timer> timeout;
    std::shared_ptr<net::HttpTask> exchange;

    ~Attempt() {
        if (timeout) timeout->invalidate();
        if (exchange) exchange->cancel();
    }
};

LoopbackOAuthSignIn::LoopbackOAuthSignIn(BrowserOpener openBrowser) : openBrowser_(std::move(openBrowser)) {}

LoopbackOAuthSignIn::~LoopbackOAuthSignIn() = default;

bool LoopbackOAuthSignIn::isUsable(const SocialPlatformConfig& config) {
    return !config.appKey.empty() && isSecureOrLoopback(config.authorizationEndpoint) &&
           isSecureOrLoopback(config.tokenEndpoint);
}

void LoopbackOAuthSignIn::registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) {
    registered_ = platforms;
}

const SocialPlatformConfig* LoopbackOAuthSignIn::registration(int providerNumber) const {
    const auto platform = socialPlatformForProvider(providerNumber);
    if (!platform) return nullptr;
    const auto found = std::find_if(registered_.begin(), registered_.end(), [&](const auto& config) {
        return config.platform == *platform && isUsable(config);
    });
    return found == registered_.end() ? nullptr : &*found;
}

bool LoopbackOAuthSignIn::canAuthorize(int providerNumber) const { return registration(providerNumber) != nullptr; }

void LoopbackOAuthSignIn::authorize(int providerNumber, const std::optional<nlohmann::json>&,
                                    StateChanged onStateChanged) {
    if (attempt_) finish(attempt_->id, kSocialAuthStateCancelled, std::nullopt, std::nullopt);
    const SocialPlatformConfig* config = registration(providerNumber);
    if (!config) {
        failLater(std::move(onStateChanged), "this provider is not set up");
        return;
    }
    auto attempt = std::make_unique<Attempt>();
    attempt->id = nextAttemptId_++;
    attempt->config = *config;
    attempt->verifier = core::Crypto::base64UrlEncode(core::Crypto::randomBytes(kVerifierBytes));
    attempt->state = core::Crypto::base64UrlEncode(core::Crypto::randomBytes(kStateBytes));
    attempt->onStateChanged = std::move(onStateChanged);
    if (attempt->verifier.empty() || attempt->state.empty()) {
        failLater(std::move(attempt->onStateChanged), "no random source");
        return;
    }
    const std::weak_ptr<LoopbackOAuthSignIn> weakSelf = weak_from_this();
    const uint64_t id = attempt->id;
    attempt->server = net::LoopbackRedirectServer::listen(kRedirectPath, kReturnPage, [weakSelf, id](const std::string& query) {
        if (const auto self = weakSelf.lock()) self->onRedirect(id, query);
    });
    if (!attempt->server) {
        failLater(std::move(attempt->onStateChanged), "no loopback port for the return");
        return;
    }
    const std::string challenge = core::Crypto::base64UrlEncode(core::Crypto::sha256(attempt->verifier));
    const std::string& endpoint = attempt->config.authorizationEndpoint;
    const std::string url = endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&") +
                            "response_type=code&client_id=" + formEncoded(attempt->config.appKey) +
                            "&redirect_uri=" + formEncoded(attempt->server->redirectUri()) +
                            "&scope=" + formEncoded(attempt->config.scope) + "&state=" + formEncoded(attempt->state) +
                            "&code_challenge=" + formEncoded(challenge) + "&code_challenge_method=S256";
    attempt->timeout = core::Timer::schedule(kSignInTimeoutMs, false, [weakSelf, id](core::Timer&) {
        if (const auto self = weakSelf.lock()) self->finish(id, kSocialAuthStateCancelled, std::nullopt, std::nullopt);
    });
    attempt_ = std::move(attempt);
    core::Log::info(kOAuthLogTag, "sign-in with " + socialPlatformName(attempt_->config.platform) + " opened in the browser");
    if (!openBrowser_ || !openBrowser_(url)) finish(id, kSocialAuthStateFailure, std::nullopt, "no browser could be opened");
}

void LoopbackOAuthSignIn::onRedirect(uint64_t attemptId, const std::string& query) {
    if (!attempt_ || attempt_->id != attemptId || attempt_->exchange) return;
    const OAuthRedirect redirect = OAuthRedirect::parse(query);
    if (redirect.error && *redirect.error == OAuthRedirect::kAccessDenied) {
        finish(attemptId, kSocialAuthStateCancelled, std::nullopt, std::nullopt);
        return;
    }
    if (!redirect.grants(attempt_->state)) {
        finish(attemptId, kSocialAuthStateFailure, std::nullopt, "the provider's return does not belong to this sign-in");
        return;
    }
    exchange(redirect);
}

void LoopbackOAuthSignIn::exchange(const OAuthRedirect& redirect) {
    net::HttpRequest request;
    request.method = "POST";
    request.url = attempt_->config.tokenEndpoint;
    request.headers = {{"Accept", "application/json"}};
    request.body = net::FormBody{{{"grant_type", "authorization_code"},
                                  {"code", *redirect.code},
                                  {"redirect_uri", attempt_->server->redirectUri()},
                                  {"client_id", attempt_->config.appKey},
                                  {"code_verifier", attempt_->verifier}}};
    request.timeoutMs = kTokenTimeoutMs;
    request.maxResponseBytes = kTokenAnswerMaxBytes;
    // The code and the verifier go to the token endpoint and nowhere else.
    request.allowsCrossOriginRedirects = false;
    request.logsOutcome = false;
    const std::weak_ptr<LoopbackOAuthSignIn> weakSelf = weak_from_this();
    const uint64_t id = attempt_->id;
    attempt_->exchange = net::HttpClient::shared().send(request, [weakSelf, id](const net::HttpResponse& response) {
        if (const auto self = weakSelf.lock()) self->onTokenAnswer(id, response.status, response.body);
    });
}

void LoopbackOAuthSignIn::onTokenAnswer(uint64_t attemptId, int64_t status, const std::string& body) {
    if (!attempt_ || attempt_->id != attemptId) return;
    attempt_->exchange.reset();
    const OAuthTokenAnswer answer = OAuthTokenAnswer::parse(status, body);
    if (answer.error) {
        finish(attemptId, kSocialAuthStateFailure, std::nullopt, "the provider refused the sign-in (" + *answer.error + ")");
        return;
    }
    SocialUser user;
    if (answer.idToken) user.rawData["id_token"] = *answer.idToken;
    if (answer.accessToken) user.rawData["access_token"] = *answer.accessToken;
    if (attempt_->config.platform == SocialPlatform::apple) {
        const std::string token = answer.idToken.value_or("");
        user.rawData["identityToken"] = nlohmann::json::binary(std::vector<std::uint8_t>(token.begin(), token.end()));
    }
    finish(attemptId, kSocialAuthStateSuccess, user, std::nullopt);
}

void LoopbackOAuthSignIn::finish(uint64_t attemptId, int state, const std::optional<SocialUser>& user,
                                 const std::optional<std::string>& error) {
    if (!attempt_ || attempt_->id != attemptId) return;
    StateChanged onStateChanged = std::move(attempt_->onStateChanged);
    attempt_.reset();
    if (onStateChanged) onStateChanged(state, user, error);
}

void LoopbackOAuthSignIn::share(int, const ShareParameters&, ShareStateChanged onStateChanged) {
    core::dispatchMain([onStateChanged = std::move(onStateChanged)] {
        if (onStateChanged) onStateChanged(kShareStateFailure, std::string("no app of this platform on this machine"));
    });
}

void LoopbackOAuthSignIn::failLater(StateChanged onStateChanged, std::string error) {
    core::dispatchMain([onStateChanged = std::move(onStateChanged), error = std::move(error)] {
        if (onStateChanged) onStateChanged(kSocialAuthStateFailure, std::nullopt, error);
    });
}

}  // namespace sdk

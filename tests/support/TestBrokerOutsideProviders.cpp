/*
 * Plays the two halves of an authorization-code sign-in with PKCE for each provider. The
 * authorization handler checks the request, stores a grant under a new code and redirects with
 * that code. The token handler looks the grant up, uses it up and compares it with what the client
 * sends before it issues tokens. All providers share one grant map and one counter, so codes are
 * numbered across them.
 */
#include "support/TestBrokerOutsideProviders.h"

#include "support/TestBroker.h"

#include "core/Crypto.h"
#include "core/Url.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

constexpr int64_t kTokenLifetimeSeconds = 3600;

// Returns the first field of that name. An absent one gives nullopt, which compares unequal to any
// string, so the checks below also refuse missing fields.
std::optional<std::string> fieldOf(const net::FormFields& fields, const std::string& name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return std::nullopt;
}

TestAnswer refusal(const char* error) {
    TestAnswer answer = TestAnswer::json(nlohmann::json{{"error", error}}.dump());
    answer.status = 400;
    return answer;
}

}  // namespace

void TestBrokerOutsideProviders::serve(TestBroker& broker) {
    for (const char* name : kProviders) {
        // Copied into both handlers, which run long after this loop has ended. They also hold
        // this, so the object must outlive them.
        const std::string provider = name;
        broker.onOutside("GET", authorizationPath(provider), [this, provider](const RecordedRequest& request) {
            const auto redirectUri = request.queryItem("redirect_uri");
            const auto clientId = request.queryItem("client_id");
            const auto challenge = request.queryItem("code_challenge");
            const auto state = request.queryItem("state");
            const bool loopback = redirectUri && redirectUri->starts_with("http://127.0.0.1:");
            if (!loopback || !clientId || clientId->empty() || !challenge || challenge->empty() ||
                request.queryItem("response_type") != "code" || request.queryItem("code_challenge_method") != "S256") {
                return TestAnswer::text(400, "bad authorization request");
            }
            // The first code after a reset is "google-code-1" if Google is asked first; a Facebook
            // request after it gets "facebook-code-2".
            const std::string code = provider + "-code-" + std::to_string(next_++);
            grants_[code] = {provider, *clientId, *redirectUri, *challenge};
            const auto& allowed = core::Url::queryItemAllowedCharacters();
            std::string location = *redirectUri + "?code=" + core::Url::percentEncode(code, allowed);
            if (state) location += "&state=" + core::Url::percentEncode(*state, allowed);
            return TestAnswer{302, {{"Location", location}}, ""};
        });
        broker.onOutside("POST", tokenPath(provider), [this, provider](const RecordedRequest& request) {
            const auto fields = request.formFields();
            const auto code = fieldOf(fields, "code");
            const auto verifier = fieldOf(fields, "code_verifier");
            const auto found = code ? grants_.find(*code) : grants_.end();
            // These refusals come before the erase, so a request without a verifier or with a
            // wrong grant type leaves the code usable.
            if (fieldOf(fields, "grant_type") != "authorization_code" || found == grants_.end() || !verifier) {
                return refusal("invalid_grant");
            }
            // A copy, because erasing the entry invalidates the iterator while the values are
            // still needed.
            const Grant grant = found->second;
            // A code is good for one exchange, right or wrong.
            grants_.erase(found);
            // The S256 rule: the verifier's SHA-256 hash, base64url encoded, must equal the
            // challenge stored with the code.
            const bool proven = core::Crypto::base64UrlEncode(core::Crypto::sha256(*verifier)) == grant.challenge;
            // A code sent to another provider's endpoint is refused here, and is used up as well.
            if (grant.provider != provider || !proven || fieldOf(fields, "client_id") != grant.clientId ||
                fieldOf(fields, "redirect_uri") != grant.redirectUri) {
                return refusal("invalid_grant");
            }
            ++exchanged_;
            return TestAnswer::json(nlohmann::json{{"id_token", provider + "-id-" + *code},
                                                   {"access_token", provider + "-access-" + *code},
                                                   {"token_type", "Bearer"},
                                                   {"expires_in", kTokenLifetimeSeconds}}
                                        .dump());
        });
    }
}

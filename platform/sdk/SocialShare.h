#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class SocialPlatform { facebook, google, apple, twitter, telegram, whatsapp, instagram };

// "facebook", "google", ...
std::string socialPlatformName(SocialPlatform platform);

// One platform's registration: the application's identifier and secret at
// that platform, the name shown there and the address the sign-in returns to.
struct SocialPlatformConfig {
    SocialPlatform platform = SocialPlatform::facebook;
    std::string appKey;
    std::string appSecret;
    std::string displayName;
    std::string redirectUri;
};

// The answer of a sign-in through a platform: the user's identity there, or
// the reason there is none.
struct SocialAuthResult {
    enum class Outcome { success, cancelled, failed, unavailable };
    Outcome outcome = Outcome::unavailable;
    std::optional<std::string> userId;
    std::optional<std::string> accessToken;
    std::optional<std::string> reason;
};

// The social sign-in and sharing service: platforms are registered at
// start-up; a sign-in through a registered platform answers once.
class SocialShare {
public:
    using AuthCompletion = std::function<void(const SocialAuthResult& result)>;

    virtual ~SocialShare() = default;

    // The service in use; a SocialShareStandIn unless another was installed.
    static SocialShare& shared();
    static void install(std::shared_ptr<SocialShare> service);

    virtual void registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) = 0;
    virtual void authorize(SocialPlatform platform, AuthCompletion completion) = 0;
};

// Reaches nothing: records its calls in the CallLog (platform names only,
// never keys or secrets). A sign-in answers "unavailable" unless a test
// scripted an answer for that platform; an unregistered platform fails.
class SocialShareStandIn : public SocialShare {
public:
    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<SocialShareStandIn> install();

    void registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) override;
    void authorize(SocialPlatform platform, AuthCompletion completion) override;

    // Every platform registered so far, in order.
    const std::vector<SocialPlatformConfig>& registeredPlatforms() const { return registered_; }
    void scriptAnswer(SocialPlatform platform, SocialAuthResult answer);

private:
    const SocialPlatformConfig* registration(SocialPlatform platform) const;

    std::vector<SocialPlatformConfig> registered_;
    std::vector<std::pair<SocialPlatform, SocialAuthResult>> answers_;
};

}  // namespace sdk

#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class SocialPlatform { facebook, google, apple, twitter, telegram, whatsapp, instagram };

// "facebook", "google", ...
std::string socialPlatformName(SocialPlatform platform);

// One platform's registration: the application's identifier at that
// platform, the name shown there and the address the sign-in returns to, and
// for a sign-in in the browser the provider's authorization and token
// endpoints and the scope asked for. A client holds no application secret:
// whoever has the client could read it.
struct SocialPlatformConfig {
    SocialPlatform platform = SocialPlatform::facebook;
    std::string appKey;
    std::string displayName;
    std::string redirectUri;
    std::string authorizationEndpoint;
    std::string tokenEndpoint;
    std::string scope;
};

// The numbers by which a sign-in names its provider.
inline constexpr int kSocialProviderFacebook = 10;
inline constexpr int kSocialProviderGoogle = 14;
inline constexpr int kSocialProviderApple = 61;

// The platform of a provider number; none for a number the service does not know.
std::optional<SocialPlatform> socialPlatformForProvider(int providerNumber);

// The states a sign-in reports to its callback. Other values may come (a
// sign-in that has begun, for one) and mean nothing to a caller.
inline constexpr int kSocialAuthStateSuccess = 1;
inline constexpr int kSocialAuthStateFailure = 2;
inline constexpr int kSocialAuthStateCancelled = 3;

// The user a successful sign-in hands over: the identity at the provider and
// the credential the provider answered, as it came ("id_token",
// "access_token", "identityToken" as bytes, and so on).
struct SocialUser {
    std::string uid;
    nlohmann::json rawData = nlohmann::json::object();
};

// How a scripted sign-in through a platform ends: the user's identity there,
// or the reason there is none.
struct SocialAuthResult {
    enum class Outcome { success, cancelled, failed, unavailable };
    Outcome outcome = Outcome::unavailable;
    std::optional<std::string> userId;
    // The provider's answer handed over on success.
    nlohmann::json rawData = nlohmann::json::object();
    std::optional<std::string> reason;
};

// The platform codes a share names its target by.
inline constexpr int kSharePlatformFacebook = 10;
inline constexpr int kSharePlatformTwitter = 11;
inline constexpr int kSharePlatformInstagram = 15;
inline constexpr int kSharePlatformWhatsApp = 43;
inline constexpr int kSharePlatformTelegram = 47;

// What a share carries: a picture alone, or a web page (text, picture and link).
inline constexpr int kShareContentImage = 2;
inline constexpr int kShareContentWebPage = 3;

// The state a share reports: 1 is success, anything else a failure.
inline constexpr int kShareStateSuccess = 1;
inline constexpr int kShareStateFailure = 2;

// One platform's parameter set. Each platform takes only some of the fields;
// the builders below fill exactly those, and leave the others empty.
struct ShareParameters {
    int contentType = kShareContentImage;
    std::optional<std::string> text;
    std::optional<std::string> url;
    // The picture as PNG bytes; empty for none.
    std::vector<uint8_t> imagePNG;
    // Facebook's own share type (1: the platform's native dialog); 0 elsewhere.
    int facebookShareType = 0;
};

ShareParameters facebookShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        std::optional<std::string> url, int shareType, int contentType);
ShareParameters twitterShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                       int contentType);
ShareParameters telegramShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        int contentType);
ShareParameters whatsAppShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        int contentType);
ShareParameters instagramShareParameters(std::vector<uint8_t> imagePNG);

// The social sign-in and sharing service: platforms are registered at
// start-up; a sign-in through a registered platform reports one state, and
// so does a share to a platform.
class SocialShare {
public:
    // state: kShareState...; the service's error text on failure.
    using ShareStateChanged = std::function<void(int state, const std::optional<std::string>& error)>;

    // state: kSocialAuthState...; the user on success, an error text on failure.
    using StateChanged = std::function<void(int state, const std::optional<SocialUser>& user,
                                            const std::optional<std::string>& error)>;

    virtual ~SocialShare() = default;

    // The service in use; a SocialShareStandIn unless another was installed.
    static SocialShare& shared();
    static void install(std::shared_ptr<SocialShare> service);

    virtual void registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) = 0;
    // Whether a sign-in with the provider of that number can be made at all
    // (its platform is registered with what a sign-in needs); a provider
    // that cannot is not offered.
    virtual bool canAuthorize(int providerNumber) const = 0;
    // One sign-in with the provider of that number; settings are the
    // provider's own options (none for most).
    virtual void authorize(int providerNumber, const std::optional<nlohmann::json>& settings,
                           StateChanged onStateChanged) = 0;
    // Sends the content to the platform of that code (kSharePlatform...);
    // the state is reported once.
    virtual void share(int platformCode, const ShareParameters& parameters, ShareStateChanged onStateChanged) = 0;
};

// What the stand-in keeps of one share: never the picture's bytes, only its
// size in pixels (0 × 0 for none or for bytes that are no PNG).
struct RecordedShare {
    int platformCode = 0;
    int contentType = 0;
    std::optional<std::string> text;
    std::optional<std::string> url;
    bool hasPicture = false;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

// Reaches nothing: records its calls in the CallLog (platform names only,
// never keys, secrets or tokens). A sign-in answers at once: a failure
// ("unavailable") unless a test scripted an answer for that platform; an
// unknown provider number or an unregistered platform fails too. Outcomes
// map to states: success 1, failed and unavailable 2, cancelled 3. A share
// is recorded and answers failure ("unavailable") at once, unless a test
// scripted success.
class SocialShareStandIn : public SocialShare {
public:
    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<SocialShareStandIn> install();

    void registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) override;
    // A registered platform's provider.
    bool canAuthorize(int providerNumber) const override;
    void authorize(int providerNumber, const std::optional<nlohmann::json>& settings,
                   StateChanged onStateChanged) override;

    // Every platform registered so far, in order.
    const std::vector<SocialPlatformConfig>& registeredPlatforms() const { return registered_; }
    // The last answer scripted for a platform is the one every later sign-in gets.
    void scriptAnswer(SocialPlatform platform, SocialAuthResult answer);
    // The settings of the last sign-in.
    const std::optional<nlohmann::json>& lastSettings() const { return lastSettings_; }

    void share(int platformCode, const ShareParameters& parameters, ShareStateChanged onStateChanged) override;
    // Every share so far, in order.
    const std::vector<RecordedShare>& shares() const { return shares_; }
    void scriptShareSuccess(bool succeeds) { sharesSucceed_ = succeeds; }

private:
    const SocialPlatformConfig* registration(SocialPlatform platform) const;
    SocialAuthResult answerFor(int providerNumber) const;

    std::vector<SocialPlatformConfig> registered_;
    std::optional<nlohmann::json> lastSettings_;
    std::vector<std::pair<SocialPlatform, SocialAuthResult>> answers_;
    std::vector<RecordedShare> shares_;
    bool sharesSucceed_ = false;
};

}  // namespace sdk

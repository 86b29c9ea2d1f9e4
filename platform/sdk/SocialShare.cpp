#include "sdk/SocialShare.h"

#include "sdk/CallLog.h"

#include <algorithm>

namespace sdk {

namespace {

// Returns a reference so that installing can replace the pointer. As a local static it is built on
// first use, whatever the order in which other globals start.
std::shared_ptr<SocialShare>& installedSocialShare() {
    static std::shared_ptr<SocialShare> service;
    return service;
}

// The width and height a PNG's header gives; 0 × 0 for bytes that are no PNG.
std::pair<int, int> pngPixelSize(const std::vector<uint8_t>& png) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach to the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4. The length is tested first because the comparison reads eight bytes.
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) return {0, 0};
    const auto word = [&png](std::size_t at) {
        // PNG stores numbers with the highest byte first: 00 00 04 38 gives 4 × 256 + 56 = 1080.
        // Each byte is widened to unsigned before the shift, so a high top byte does not shift
        // into a sign bit.
        return static_cast<int>((uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
                                (uint32_t{png[at + 2]} << 8) | uint32_t{png[at + 3]});
    };
    return {word(16), word(20)};
}

// Leaves the link empty and the Facebook share type 0, which is how the platforms built on it
// avoid sending fields they do not take.
ShareParameters textAndPicture(std::optional<std::string> text, std::vector<uint8_t> imagePNG, int contentType) {
    ShareParameters parameters;
    parameters.contentType = contentType;
    parameters.text = std::move(text);
    parameters.imagePNG = std::move(imagePNG);
    return parameters;
}

}  // namespace

// The only builder that sets a link and a share type, so it does not go through the shared helper.
ShareParameters facebookShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        std::optional<std::string> url, int shareType, int contentType) {
    ShareParameters parameters;
    parameters.contentType = contentType;
    parameters.text = std::move(text);
    parameters.imagePNG = std::move(imagePNG);
    parameters.url = std::move(url);
    parameters.facebookShareType = shareType;
    return parameters;
}

ShareParameters twitterShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                       int contentType) {
    return textAndPicture(std::move(text), std::move(imagePNG), contentType);
}

ShareParameters telegramShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        int contentType) {
    return textAndPicture(std::move(text), std::move(imagePNG), contentType);
}

ShareParameters whatsAppShareParameters(std::optional<std::string> text, std::vector<uint8_t> imagePNG,
                                        int contentType) {
    return textAndPicture(std::move(text), std::move(imagePNG), contentType);
}

// Takes no text and no content type: a share built here is always a picture alone.
ShareParameters instagramShareParameters(std::vector<uint8_t> imagePNG) {
    return textAndPicture(std::nullopt, std::move(imagePNG), kShareContentImage);
}

// The switch has no default, so a compiler can warn when a new platform lacks a name. The last
// return serves a value outside the enumeration.
std::string socialPlatformName(SocialPlatform platform) {
    switch (platform) {
    case SocialPlatform::facebook: return "facebook";
    case SocialPlatform::google: return "google";
    case SocialPlatform::apple: return "apple";
    case SocialPlatform::twitter: return "twitter";
    case SocialPlatform::telegram: return "telegram";
    case SocialPlatform::whatsapp: return "whatsapp";
    case SocialPlatform::instagram: return "instagram";
    }
    return "unknown";
}

// Only these three platforms have a provider number. The others can be registered and shared to,
// but a sign-in has no number to reach them by.
std::optional<SocialPlatform> socialPlatformForProvider(int providerNumber) {
    switch (providerNumber) {
    case kSocialProviderFacebook: return SocialPlatform::facebook;
    case kSocialProviderGoogle: return SocialPlatform::google;
    case kSocialProviderApple: return SocialPlatform::apple;
    default: return std::nullopt;
    }
}

SocialShare& SocialShare::shared() {
    if (!installedSocialShare()) installedSocialShare() = std::make_shared<SocialShareStandIn>();
    return *installedSocialShare();
}

void SocialShare::install(std::shared_ptr<SocialShare> service) { installedSocialShare() = std::move(service); }

std::shared_ptr<SocialShareStandIn> SocialShareStandIn::install() {
    auto standIn = std::make_shared<SocialShareStandIn>();
    SocialShare::install(standIn);
    return standIn;
}

void SocialShareStandIn::registerPlatforms(const std::vector<SocialPlatformConfig>& platforms) {
    std::string names;
    for (const auto& platform : platforms) {
        // The first name brings the space and later ones a comma, giving
        // "SocialShare.registerPlatforms facebook,google". An empty list records the bare call
        // name.
        names += (names.empty() ? " " : ",") + socialPlatformName(platform.platform);
        // Added to earlier registrations, not replacing them. If a platform is registered twice,
        // both entries stay and lookups find the first.
        registered_.push_back(platform);
    }
    CallLog::shared().record("SocialShare.registerPlatforms" + names);
}

void SocialShareStandIn::authorize(int providerNumber, const std::optional<nlohmann::json>& settings,
                                   StateChanged onStateChanged) {
    const auto platform = socialPlatformForProvider(providerNumber);
    CallLog::shared().record("SocialShare.authorize " +
                             (platform ? socialPlatformName(*platform) : std::to_string(providerNumber)));
    lastSettings_ = settings;
    // Held as a copy, so a callback may script another answer while this one is being reported.
    const SocialAuthResult result = answerFor(providerNumber);
    // Without a callback the sign-in is still recorded and its settings kept.
    if (!onStateChanged) return;
    switch (result.outcome) {
    case SocialAuthResult::Outcome::success:
        // A scripted success without a user id reports an empty uid, not a failure.
        onStateChanged(kSocialAuthStateSuccess, SocialUser{result.userId.value_or(""), result.rawData}, std::nullopt);
        return;
    case SocialAuthResult::Outcome::cancelled:
        onStateChanged(kSocialAuthStateCancelled, std::nullopt, std::nullopt);
        return;
    // Both outcomes report the same state; only the text can tell them apart, and it reads
    // "unavailable" when no reason was given.
    case SocialAuthResult::Outcome::failed:
    case SocialAuthResult::Outcome::unavailable:
        onStateChanged(kSocialAuthStateFailure, std::nullopt, result.reason.value_or("unavailable"));
        return;
    }
}

// Looks at the registration alone. It can be true for a provider whose sign-in will fail because
// no answer was scripted.
bool SocialShareStandIn::canAuthorize(int providerNumber) const {
    const auto platform = socialPlatformForProvider(providerNumber);
    return platform && registration(*platform);
}

SocialAuthResult SocialShareStandIn::answerFor(int providerNumber) const {
    SocialAuthResult failure;
    failure.outcome = SocialAuthResult::Outcome::failed;
    const auto platform = socialPlatformForProvider(providerNumber);
    if (!platform) {
        failure.reason = "unknown provider";
        return failure;
    }
    // Comes before the scripted answers, so an answer scripted for an unregistered platform has no
    // effect until it is registered.
    if (!registration(*platform)) {
        failure.reason = "platform not registered";
        return failure;
    }
    const auto scripted =
        std::find_if(answers_.begin(), answers_.end(), [&](const auto& entry) { return entry.first == *platform; });
    // A default result has the outcome unavailable and no reason, which is what an unscripted
    // sign-in reports.
    return scripted != answers_.end() ? scripted->second : SocialAuthResult();
}

void SocialShareStandIn::scriptAnswer(SocialPlatform platform, SocialAuthResult answer) {
    // Removing the old entry keeps at most one answer for each platform; the lookup takes the
    // first match and would otherwise find the outdated one.
    std::erase_if(answers_, [platform](const auto& entry) { return entry.first == platform; });
    answers_.emplace_back(platform, std::move(answer));
}

// The code is recorded as given, without a check that it names a known or registered platform.
void SocialShareStandIn::share(int platformCode, const ShareParameters& parameters,
                               ShareStateChanged onStateChanged) {
    // Measured here because the record keeps the size and not the bytes. A picture that is no PNG
    // is still marked as present, with size 0 × 0.
    const auto [width, height] = pngPixelSize(parameters.imagePNG);
    shares_.push_back(RecordedShare{platformCode, parameters.contentType, parameters.text, parameters.url,
                                    !parameters.imagePNG.empty(), width, height});
    CallLog::shared().record("SocialShare.share " + std::to_string(platformCode) + " type " +
                             std::to_string(parameters.contentType));
    if (!onStateChanged) return;
    if (sharesSucceed_) {
        onStateChanged(kShareStateSuccess, std::nullopt);
    } else {
        onStateChanged(kShareStateFailure, std::string("unavailable"));
    }
}

// The pointer leads into registered_, and a later registration may move the entries. Use it at
// once and do not store it.
const SocialPlatformConfig* SocialShareStandIn::registration(SocialPlatform platform) const {
    const auto found = std::find_if(registered_.begin(), registered_.end(),
                                    [platform](const auto& config) { return config.platform == platform; });
    return found == registered_.end() ? nullptr : &*found;
}

}  // namespace sdk

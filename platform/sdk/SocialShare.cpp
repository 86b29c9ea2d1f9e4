#include "sdk/SocialShare.h"

#include "sdk/CallLog.h"

#include <algorithm>

namespace sdk {

namespace {

std::shared_ptr<SocialShare>& installedSocialShare() {
    static std::shared_ptr<SocialShare> service;
    return service;
}

}  // namespace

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
        names += (names.empty() ? " " : ",") + socialPlatformName(platform.platform);
        registered_.push_back(platform);
    }
    CallLog::shared().record("SocialShare.registerPlatforms" + names);
}

void SocialShareStandIn::authorize(SocialPlatform platform, AuthCompletion completion) {
    CallLog::shared().record("SocialShare.authorize " + socialPlatformName(platform));
    SocialAuthResult result;
    if (!registration(platform)) {
        result.outcome = SocialAuthResult::Outcome::failed;
        result.reason = "platform not registered";
    } else {
        const auto scripted = std::find_if(answers_.begin(), answers_.end(),
                                           [platform](const auto& entry) { return entry.first == platform; });
        if (scripted != answers_.end()) result = scripted->second;
    }
    if (completion) completion(result);
}

void SocialShareStandIn::scriptAnswer(SocialPlatform platform, SocialAuthResult answer) {
    std::erase_if(answers_, [platform](const auto& entry) { return entry.first == platform; });
    answers_.emplace_back(platform, std::move(answer));
}

const SocialPlatformConfig* SocialShareStandIn::registration(SocialPlatform platform) const {
    const auto found = std::find_if(registered_.begin(), registered_.end(),
                                    [platform](const auto& config) { return config.platform == platform; });
    return found == registered_.end() ? nullptr : &*found;
}

}  // namespace sdk

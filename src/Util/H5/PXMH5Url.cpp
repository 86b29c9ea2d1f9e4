#include "Util/H5/PXMH5Url.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Base64.h"
#include "Extension/SafeStringsJoin.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMServiceSettings.h"
#include "core/Crypto.h"
#include "core/Log.h"
#include "core/RunLoop.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace {

constexpr int kNonceLimit = 9999;

std::string page(const char* path) {
    return SafeStringsJoin({PXMRunInfo::sharedManager().settingModel().webDomain, path});
}

std::string webDomainText() { return PXMRunInfo::sharedManager().settingModel().webDomain.value_or(""); }

std::string language() { return PXMLocalized::sharedInstance().currentLanguage().value_or(""); }

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

int64_t randomNonce() {
    static std::random_device device;
    return std::uniform_int_distribution<int64_t>(0, kNonceLimit)(device);
}

}  // namespace

std::string PXMH5Url::clientAgreementUrl() { return page("protocol/client.html"); }
std::string PXMH5Url::privacyAndCookieDisclosureUrl() { return page("protocol/cookie.html"); }
std::string PXMH5Url::legalNoticeUrl() { return page("protocol/legal.html"); }
std::string PXMH5Url::riskDisclosureUrl() { return page("protocol/risk.html"); }
std::string PXMH5Url::helpUrl() { return page("help-center/#/help"); }
std::string PXMH5Url::inviteFriendUrl() { return page("invite/info"); }
std::string PXMH5Url::sessionUrl() { return page("guide/#/lesson"); }
std::string PXMH5Url::testUrl() { return page("guide/#/quiz"); }
std::string PXMH5Url::guideUrl() { return page("case/index"); }
std::string PXMH5Url::vipUrl() { return page("tutorial/#/vipAccount"); }
std::string PXMH5Url::aboutUsUrl() { return page("tutorial#/about-us"); }
std::string PXMH5Url::forexUrl() { return page("tutorial/#/product-announcement"); }
std::string PXMH5Url::transcationMatchUrl() { return page("team-confrontation/#/?share=false"); }
std::string PXMH5Url::redpackageUrl() { return page("red-package"); }
std::string PXMH5Url::inviteRuleUrl() { return page("invite/invite-rule/"); }
std::string PXMH5Url::inviteGuidelineUrl() { return page("invite/raiders/"); }
std::string PXMH5Url::officialWebsiteUrl() { return PXMServiceSettings::shared().officialWebsite(); }

std::string PXMH5Url::certificateUploadDemoUrl(const std::optional<std::string>& region) {
    return webDomainText() + "upload-sample?locale=" + language() + "&region=" + region.value_or("");
}

std::string PXMH5Url::liveShareUrl(const std::string& recordId, const std::optional<std::string>& teacher) {
    const std::string teacherPart = teacher && !teacher->empty() ? "&teacher=" + zt_stringByURLEncode(*teacher) : "";
    return SafeStringsJoin({PXMRunInfo::sharedManager().settingModel().webDomain,
                            "live-share#/?recordId=" + recordId + teacherPart});
}

std::string PXMH5Url::calendarShareUrl(const std::string& calendarEconomicId, const std::string& eventId) {
    return SafeStringsJoin({PXMRunInfo::sharedManager().settingModel().webDomain,
                            "economic-calendar/#/?calendarEconomicId=" + zt_stringByURLEncode(calendarEconomicId) +
                                "&Id=" + zt_stringByURLEncode(eventId) + "&locale=" + language()});
}

std::string PXMH5Url::liveTeacherDetailUrl(const std::string& teacher) {
    return SafeStringsJoin(
        {PXMRunInfo::sharedManager().settingModel().webDomain, "live-share#/teacherPublicity?teacher=" + teacher});
}

std::string PXMH5Url::localizationUdeskUrl(const std::string& url) {
    std::string code = language();
    if (code.starts_with("en")) code = "en-us";
    return url + "&language=" + code;
}

std::string PXMH5Url::handle(const std::string& url) {
    const auto& services = PXMServiceSettings::shared();
    if (services.customerServiceWebToken().empty() || services.customerServiceSigningKey().empty()) {
        core::Log::warning("h5", "no customer-service token or signing key in the settings: the chat address is not signed");
        return url;
    }
    return signedAddress(url, randomNonce(), core::RunLoop::main().clock().wallMs(),
                         services.customerServiceWebToken(), services.customerServiceSigningKey());
}

std::string PXMH5Url::signedAddress(const std::string& url, int64_t nonce, int64_t timestampMs,
                                    const std::string& token, const std::string& key) {
    const auto& user = PXMUserManager::sharedManager().user();
    const std::string nonceText = std::to_string(nonce);
    const std::string stamp = std::to_string(timestampMs);
    const std::string signature = upper(sha1("nonce=" + nonceText + "&timestamp=" + stamp + "&web_token=" + token + "&" + key));
    // Each value is one query value, whatever it holds ("+", "&", "=").
    const std::string mobile = user ? zt_stringByURLEncode(user->mobile.value_or("")) : "";
    const std::string email = user ? zt_stringByURLEncode(user->email.value_or("")) : "";
    const std::string name = user ? zt_stringByURLEncode(user->nickname.value_or("")) : "";
    // The provider takes its own token as "userId".
    return url + "&signature=" + signature + "&c_phone=" + mobile + "&c_email=" + email + "&c_name=" + name +
           "&userId=" + token + "&nonce=" + nonceText + "&timeStamp=" + stamp + "&web_token=" + token;
}

std::string PXMH5Url::sha1(const std::string& text) { return core::Crypto::sha1Hex(text); }

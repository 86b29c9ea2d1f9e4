#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The addresses of the broker's web pages: fixed pages under the web base
// address of the settings (which ends with "/"; without it they are empty),
// pages with parameters, and the signed address of the customer-service web
// chat. Stateless.
class PXMH5Url {
public:
    PXMH5Url() = delete;

    static std::string clientAgreementUrl();
    static std::string privacyAndCookieDisclosureUrl();
    static std::string legalNoticeUrl();
    static std::string riskDisclosureUrl();
    static std::string helpUrl();
    static std::string inviteFriendUrl();
    static std::string sessionUrl();
    static std::string testUrl();
    static std::string guideUrl();
    static std::string vipUrl();
    static std::string aboutUsUrl();
    static std::string forexUrl();
    static std::string transcationMatchUrl();
    static std::string redpackageUrl();
    static std::string inviteRuleUrl();
    static std::string inviteGuidelineUrl();
    // The broker's public website, a setting ("officialWebsite").
    static std::string officialWebsiteUrl();

    static std::string certificateUploadDemoUrl(const std::optional<std::string>& region);
    static std::string liveShareUrl(const std::string& recordId, const std::optional<std::string>& teacher);
    static std::string liveTeacherDetailUrl(const std::string& teacher);
    // An economic event's web page, by the event's two identifiers (encoded,
    // as a link may hand in any text) and the app language.
    static std::string calendarShareUrl(const std::string& calendarEconomicId, const std::string& eventId);
    // The web chat's address (which has a query) with the app language; any
    // English is "en-us".
    static std::string localizationUdeskUrl(const std::string& url);

    // The web chat's address signed for the signed-in user, with the
    // customer-service token and signing key of the settings; without them
    // the address unchanged (logged).
    static std::string handle(const std::string& url);
    // The signed address for a given nonce and time: the signature is the
    // upper-case SHA-1 of "nonce=N&timestamp=T&web_token=TOKEN&KEY".
    static std::string signedAddress(const std::string& url, int64_t nonce, int64_t timestampMs,
                                     const std::string& token, const std::string& key);

    // Lower-case hexadecimal SHA-1 of the text's bytes.
    static std::string sha1(const std::string& text);
};

#pragma once

#include <filesystem>
#include <string>

// The broker's keys at the outside services that start with the application
// (the customer chat's account number, the Facebook application, the Google
// sign-in client and the Apple sign-in service). Like the other deployment
// settings they are never written into the code: they come from the
// "services" object of the deployment's settings file, every entry optional:
//
//   "services": {
//     "liveChatLicense": "12345678",        the customer chat's 8-digit account number
//     "liveChatPage": "https://...",        where the chat service cannot be installed: the
//                                           web page of the broker's customer chat
//     "facebookAppID": "...",               the Facebook application's identifier
//     "googleClientID": "....apps.googleusercontent.com",  the Google sign-in client
//     "appleServiceID": "...",              the Apple sign-in service identifier
//     "customerServiceWebToken": "12345",   the customer-service web chat's token (5 digits)
//     "customerServiceSigningKey": "...",   and the key its links are signed with (32 hex digits)
//     "officialWebsite": "https://...",     the broker's public website
//     "appStoreHost": "...",                the app store's host, for the review address
//     "googleAuthorizationEndpoint": "https://...",   each provider's OAuth 2.0
//     "googleTokenEndpoint": "https://...",           authorization and token
//     "facebookAuthorizationEndpoint", "facebookTokenEndpoint",   endpoints, for
//     "appleAuthorizationEndpoint", "appleTokenEndpoint"          sign-in in the browser
//     "realtimeEngineAppID": "123456789",   the live room's real-time engine application
//     "realtimeEngineEnvironmentAppID": "...",  the one used while the defaults say "kEnvironmentKey"
//     "realtimeRoomStandIn": "http://127.0.0.1:8686/test/realtime/room",
//                                           where no real-time engine can be installed: the room
//                                           service of the engine's stand-in, a local test broker
//   }
//
// A missing entry is the empty text; start-up leaves out what has no value.
// An application secret at an outside service belongs on the broker's
// servers, never in a client anyone can take apart: none is read here.
class PXMServiceSettings {
public:
    // Read once from PXMDeploymentSettings::settingsFile().
    static const PXMServiceSettings& shared();
    // Reads one settings file; a file that cannot be read or holds no
    // "services" object gives empty settings, a non-text entry counts as missing.
    static PXMServiceSettings fromFile(const std::filesystem::path& file);

    const std::string& liveChatLicense() const { return liveChatLicense_; }
    const std::string& liveChatPage() const { return liveChatPage_; }
    const std::string& facebookAppID() const { return facebookAppID_; }
    const std::string& googleClientID() const { return googleClientID_; }
    const std::string& appleServiceID() const { return appleServiceID_; }
    const std::string& customerServiceWebToken() const { return customerServiceWebToken_; }
    // A secret shared with the customer-service provider: never logged.
    const std::string& customerServiceSigningKey() const { return customerServiceSigningKey_; }
    const std::string& officialWebsite() const { return officialWebsite_; }
    const std::string& appStoreHost() const { return appStoreHost_; }
    // The real-time engine's application ids, as decimal texts.
    const std::string& realtimeEngineAppID() const { return realtimeEngineAppID_; }
    const std::string& realtimeEngineEnvironmentAppID() const { return realtimeEngineEnvironmentAppID_; }
    const std::string& realtimeRoomStandIn() const { return realtimeRoomStandIn_; }
    // A provider's OAuth 2.0 endpoints for sign-in in the browser.
    struct OAuthEndpoints {
        std::string authorization;
        std::string token;
    };
    const OAuthEndpoints& googleEndpoints() const { return googleEndpoints_; }
    const OAuthEndpoints& facebookEndpoints() const { return facebookEndpoints_; }
    const OAuthEndpoints& appleEndpoints() const { return appleEndpoints_; }
    // The address Google sends the user back to: the client identifier with
    // its dot-separated parts reversed, used as a URL scheme, then
    // ":/oauthredirect"; empty without a client identifier.
    std::string googleRedirectUri() const;

    // The push, crash-report and analytics service file of the bundle.
    static std::filesystem::path pushServiceFile();

private:
    std::string liveChatLicense_;
    std::string liveChatPage_;
    std::string facebookAppID_;
    std::string googleClientID_;
    std::string appleServiceID_;
    std::string customerServiceWebToken_;
    std::string customerServiceSigningKey_;
    std::string officialWebsite_;
    std::string appStoreHost_;
    std::string realtimeEngineAppID_;
    std::string realtimeEngineEnvironmentAppID_;
    std::string realtimeRoomStandIn_;
    OAuthEndpoints googleEndpoints_;
    OAuthEndpoints facebookEndpoints_;
    OAuthEndpoints appleEndpoints_;
};

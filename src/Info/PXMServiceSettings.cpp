/*
 * Reads the outside services' identifiers and endpoints from the deployment's settings file into
 * an object that callers can only read. Each entry passes through the same lenient lookup, so one
 * bad entry leaves the others intact. The Google redirect address is derived from the client
 * identifier on request.
 */
#include "Info/PXMServiceSettings.h"

#include "Info/PXMDeploymentSettings.h"
#include "core/Paths.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// An absent key and a value of another type, such as the number 12345 without quotes, both give
// empty text.
std::string textEntry(const nlohmann::json& services, const char* key) {
    const auto found = services.find(key);
    return found != services.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

const PXMServiceSettings& PXMServiceSettings::shared() {
    // Read on the first call only; later changes to the file are not seen by this process.
    static const PXMServiceSettings settings = fromFile(PXMDeploymentSettings::settingsFile());
    return settings;
}

PXMServiceSettings PXMServiceSettings::fromFile(const std::filesystem::path& file) {
    PXMServiceSettings settings;
    nlohmann::json json;
    try {
        json = PXMDeploymentSettings::settingsObject(file);
    } catch (const std::runtime_error&) {
        return settings;
    }
    // The key is tested first because indexing a non-const JSON object with an absent key would
    // insert it.
    if (!json.contains("services") || !json["services"].is_object()) return settings;
    const auto& services = json["services"];
    settings.liveChatLicense_ = textEntry(services, "liveChatLicense");
    settings.liveChatPage_ = textEntry(services, "liveChatPage");
    settings.facebookAppID_ = textEntry(services, "facebookAppID");
    settings.googleClientID_ = textEntry(services, "googleClientID");
    settings.appleServiceID_ = textEntry(services, "appleServiceID");
    settings.customerServiceWebToken_ = textEntry(services, "customerServiceWebToken");
    settings.customerServiceSigningKey_ = textEntry(services, "customerServiceSigningKey");
    settings.officialWebsite_ = textEntry(services, "officialWebsite");
    settings.appStoreHost_ = textEntry(services, "appStoreHost");
    settings.realtimeEngineAppID_ = textEntry(services, "realtimeEngineAppID");
    settings.realtimeEngineEnvironmentAppID_ = textEntry(services, "realtimeEngineEnvironmentAppID");
    settings.realtimeRoomStandIn_ = textEntry(services, "realtimeRoomStandIn");
    // Filled by position, authorization before token; both are strings, so the compiler would not
    // notice a swap.
    settings.googleEndpoints_ = {textEntry(services, "googleAuthorizationEndpoint"),
                                 textEntry(services, "googleTokenEndpoint")};
    settings.facebookEndpoints_ = {textEntry(services, "facebookAuthorizationEndpoint"),
                                   textEntry(services, "facebookTokenEndpoint")};
    settings.appleEndpoints_ = {textEntry(services, "appleAuthorizationEndpoint"),
                                textEntry(services, "appleTokenEndpoint")};
    return settings;
}

std::string PXMServiceSettings::googleRedirectUri() const {
    if (googleClientID_.empty()) return {};
    std::vector<std::string> parts;
    std::istringstream stream(googleClientID_);
    for (std::string part; std::getline(stream, part, '.');) parts.push_back(part);
    std::string scheme;
    // The dot goes in only once there is text before it: "12-ab.apps.googleusercontent.com"
    // becomes "com.googleusercontent.apps.12-ab", and the return adds ":/oauthredirect".
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) scheme += (scheme.empty() ? "" : ".") + *part;
    return scheme + ":/oauthredirect";
}

std::filesystem::path PXMServiceSettings::pushServiceFile() { return core::Paths::resource("GoogleService-Info.plist"); }

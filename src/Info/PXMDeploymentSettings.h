#pragma once

#include "core/TimeZone.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// The settings that differ between the broker's deployments (test and
// production hosts, the store identifier, the body cipher's key table). They
// are never written into the code: they come from a JSON file, the one named
// by $VEXLIN_SETTINGS or else "settings.json" in the bundle's resources:
//
//   {
//     "frontDomain": "https://api.example.com",          API base: scheme and host, no trailing "/"
//     "market_socketUrl": "wss://feed.example.com",      quote feed base: scheme and host, no trailing "/"
//     "webDomain": "https://www.example.com/",           web pages base, ending with "/"
//     "appstoreID": "1234567890",                        the store identifier, 10 digits
//     "bodyCipherKeyTable": "<48 hexadecimal digits>",   the body cipher's 24-byte key table
//     "trustedWebHosts": ["pay.example.com:8443"],       optional: other https hosts whose pages
//                                                        are trusted with the session
//     "brokerTimeZone": "Europe/London"                  optional: the zone the broker's servers count
//   }                                                    calendar months in ("UTC" when unset)
//
// Plain "http" and "ws" are accepted for loopback hosts only (a local test
// broker); every other host must be reached over "https" and "wss", since the
// session token travels with every request.
class PXMDeploymentSettings {
public:
    // The application's settings, read once, from settingsFile(). Throws
    // std::runtime_error naming the file and the setting when the file cannot
    // be read as settingsObject() says or a setting is missing or malformed: the application cannot
    // run without them, so start-up reads them first and stops with that message.
    static const PXMDeploymentSettings& shared();
    // $VEXLIN_SETTINGS when set and not empty, else the bundle's settings.json.
    static std::filesystem::path settingsFile();
    // Reads and checks one settings file; throws as shared() does.
    static PXMDeploymentSettings fromFile(const std::filesystem::path& file);
    // The JSON object of a settings file, for the parts that read entries of
    // their own from it. Throws std::runtime_error naming the file when it is
    // missing or unreadable, a folder, a FIFO or anything but a regular file,
    // larger than 1 MiB, no JSON (nested too deep included) or no object.
    static nlohmann::json settingsObject(const std::filesystem::path& file);

    const std::string& frontDomain() const { return frontDomain_; }
    const std::string& market_socketUrl() const { return market_socketUrl_; }
    const std::string& webDomain() const { return webDomain_; }
    const std::string& appstoreID() const { return appstoreID_; }
    // The 24 bytes the broker's server shares with the client.
    const std::string& bodyCipherKeyTable() const { return bodyCipherKeyTable_; }
    // "host" or "host:port" entries, reached over https; empty when none.
    const std::vector<std::string>& trustedWebHosts() const { return trustedWebHosts_; }
    // The zone in which the server's monthly figures begin and end, so that a
    // month the server reports is named as the server names it whatever
    // zone the device is in.
    const core::TimeZone& brokerTimeZone() const { return brokerTimeZone_; }

private:
    PXMDeploymentSettings() = default;

    std::string frontDomain_;
    std::string market_socketUrl_;
    std::string webDomain_;
    std::string appstoreID_;
    std::string bodyCipherKeyTable_;
    std::vector<std::string> trustedWebHosts_;
    core::TimeZone brokerTimeZone_ = core::TimeZone::utc();
};

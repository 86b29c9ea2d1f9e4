#include "Info/PXMDeploymentSettings.h"

#include "core/JsonParsing.h"
#include "core/Paths.h"
#include "core/SmallFile.h"
#include "core/Url.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;
using PlainJson = nlohmann::json;

constexpr std::size_t kKeyTableLength = 24;
constexpr std::size_t kAppstoreIDLength = 10;
// A few hosts and keys take a kilobyte; this leaves room for far more.
constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

enum class TrailingSlash { Forbidden, Required };

[[noreturn]] void fail(const fs::path& file, const std::string& problem) {
    throw std::runtime_error("settings file " + file.string() + ": " + problem);
}

bool isDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool isHexDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string requiredText(const PlainJson& settings, const fs::path& file, const std::string& key) {
    const auto found = settings.find(key);
    if (found == settings.end() || found->is_null()) fail(file, "\"" + key + "\" is missing");
    if (!found->is_string()) fail(file, "\"" + key + "\" must be a text");
    std::string value = found->get<std::string>();
    if (value.empty()) fail(file, "\"" + key + "\" is empty");
    return value;
}

// A base address: the secure scheme (or the plain one for a loopback host), a
// host, no user, query or fragment, and a trailing "/" exactly as required.
std::string baseAddress(const PlainJson& settings, const fs::path& file, const std::string& key,
                        const std::string& secureScheme, const std::string& plainScheme, TrailingSlash slash) {
    const std::string value = requiredText(settings, file, key);
    const auto malformed = [&](const std::string& why) { fail(file, "\"" + key + "\" " + why + " (\"" + value + "\")"); };

    const auto url = core::Url::parse(value);
    if (!url || !url->scheme()) malformed("is not an address");
    const std::string scheme = *url->scheme();
    const std::string host = url->host().value_or("");
    if (host.empty()) malformed("has no host");
    if (scheme == plainScheme) {
        if (!core::Url::isLoopbackHost(host)) malformed("must use " + secureScheme + ": " + plainScheme + " is for loopback hosts only");
    } else if (scheme != secureScheme) {
        malformed("must use " + secureScheme);
    }
    if (url->user() || url->password() || url->query() || url->fragment()) {
        malformed("must have no user, query or fragment");
    }
    const bool endsWithSlash = value.back() == '/';
    if (slash == TrailingSlash::Forbidden && endsWithSlash) malformed("must not end with \"/\"");
    if (slash == TrailingSlash::Required && !endsWithSlash) malformed("must end with \"/\"");
    return value;
}

std::string storeIdentifier(const PlainJson& settings, const fs::path& file) {
    const std::string value = requiredText(settings, file, "appstoreID");
    if (value.size() != kAppstoreIDLength || !isDigits(value)) {
        fail(file, "\"appstoreID\" must be " + std::to_string(kAppstoreIDLength) + " digits");
    }
    return value;
}

// The key table's value never appears in a message: it is a secret of the deployment.
std::string keyTable(const PlainJson& settings, const fs::path& file) {
    const std::string hex = requiredText(settings, file, "bodyCipherKeyTable");
    const std::string problem = "\"bodyCipherKeyTable\" must be " + std::to_string(kKeyTableLength * 2) +
                                " hexadecimal digits (" + std::to_string(kKeyTableLength) + " bytes)";
    if (hex.size() != kKeyTableLength * 2 || !isHexDigits(hex)) fail(file, problem);
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Hosts besides the web base address whose pages are trusted with the
// session: "host" or "host:port", always reached over https.
std::vector<std::string> readTrustedWebHosts(const PlainJson& settings, const fs::path& file) {
    const auto found = settings.find("trustedWebHosts");
    if (found == settings.end() || found->is_null()) return {};
    if (!found->is_array()) fail(file, "\"trustedWebHosts\" must be a list of texts");
    std::vector<std::string> hosts;
    for (const auto& entry : *found) {
        const std::string text = entry.is_string() ? entry.get<std::string>() : "";
        const auto url = core::Url::parse("https://" + text);
        if (text.empty() || !url || url->host().value_or("").empty() || !url->path().empty() || url->query() ||
            url->user()) {
            fail(file, "\"trustedWebHosts\" entries must be \"host\" or \"host:port\"");
        }
        hosts.push_back(text);
    }
    return hosts;
}

// The broker's zone: a name the zone database knows, UTC when unset.
core::TimeZone readBrokerTimeZone(const PlainJson& settings, const fs::path& file) {
    const auto found = settings.find("brokerTimeZone");
    if (found == settings.end() || found->is_null()) return core::TimeZone::utc();
    const std::string name = found->is_string() ? found->get<std::string>() : "";
    auto zone = core::TimeZone::named(name);
    if (!zone) fail(file, "\"brokerTimeZone\" must name a time zone (\"Europe/London\", \"UTC\", \"-05:00\")");
    return std::move(*zone);
}

}  // namespace

const PXMDeploymentSettings& PXMDeploymentSettings::shared() {
    static const PXMDeploymentSettings settings = fromFile(settingsFile());
    return settings;
}

fs::path PXMDeploymentSettings::settingsFile() {
    if (const char* named = std::getenv("VEXLIN_SETTINGS"); named && *named) return fs::path(named);
    return core::Paths::resource("settings.json");
}

PlainJson PXMDeploymentSettings::settingsObject(const fs::path& file) {
    const core::SmallFile read = core::SmallFile::read(file, kMaxSettingsFileBytes);
    if (read.status != core::SmallFile::Status::Read) fail(file, read.problem);
    auto settings = core::parseJson(read.contents);
    if (!settings) fail(file, "is not JSON");
    if (!settings->is_object()) fail(file, "must hold a JSON object");
    return std::move(*settings);
}

PXMDeploymentSettings PXMDeploymentSettings::fromFile(const fs::path& file) {
    const PlainJson settings = settingsObject(file);

    PXMDeploymentSettings result;
    result.frontDomain_ = baseAddress(settings, file, "frontDomain", "https", "http", TrailingSlash::Forbidden);
    result.market_socketUrl_ = baseAddress(settings, file, "market_socketUrl", "wss", "ws", TrailingSlash::Forbidden);
    result.webDomain_ = baseAddress(settings, file, "webDomain", "https", "http", TrailingSlash::Required);
    result.appstoreID_ = storeIdentifier(settings, file);
    result.bodyCipherKeyTable_ = keyTable(settings, file);
    result.trustedWebHosts_ = readTrustedWebHosts(settings, file);
    result.brokerTimeZone_ = readBrokerTimeZone(settings, file);
    return result;
}

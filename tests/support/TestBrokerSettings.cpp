#include "support/TestBrokerSettings.h"

#include "support/TestBodyDecipher.h"

#include "core/Url.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error("test broker settings " + file.string() + ": " + what);
}

std::string textSetting(const nlohmann::json& settings, const std::filesystem::path& file, const char* key) {
    if (!settings.contains(key) || !settings[key].is_string()) refuse(file, std::string("no text \"") + key + "\"");
    return settings[key].get<std::string>();
}

nlohmann::json readObject(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) refuse(file, "cannot be read");
    nlohmann::json settings = nlohmann::json::parse(stream, nullptr, false);
    if (!settings.is_object()) refuse(file, "is no JSON object");
    return settings;
}

// The broker listens on 127.0.0.1 only, over plain http.
std::optional<uint16_t> portOfLoopbackAddress(const std::string& frontDomain) {
    const auto url = core::Url::parse(frontDomain);
    const auto host = url ? url->host() : std::nullopt;
    if (!url || url->scheme() != "http" || (host != "127.0.0.1" && host != "localhost")) return std::nullopt;
    return url->port().value_or(80);
}

}  // namespace

std::optional<uint16_t> TestBrokerSettings::loopbackPort(const std::filesystem::path& file) {
    return portOfLoopbackAddress(textSetting(readObject(file), file, "frontDomain"));
}

TestBrokerSettings TestBrokerSettings::fromFile(const std::filesystem::path& file) {
    const nlohmann::json settings = readObject(file);
    TestBrokerSettings result;
    const std::string frontDomain = textSetting(settings, file, "frontDomain");
    const auto port = portOfLoopbackAddress(frontDomain);
    if (!port) refuse(file, "\"frontDomain\" is no plain http loopback address: " + frontDomain);
    result.port = *port;
    const auto keyTable = TestBodyDecipher::keyTableFromHex(textSetting(settings, file, "bodyCipherKeyTable"));
    if (!keyTable) refuse(file, "\"bodyCipherKeyTable\" is not 48 hexadecimal digits");
    result.keyTable = *keyTable;
    return result;
}

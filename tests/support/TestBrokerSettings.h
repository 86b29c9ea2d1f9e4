#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the local test broker takes from a deployment settings file: the port
// of the API address ("frontDomain", a loopback address) and the body
// cipher's key table ("bodyCipherKeyTable", 48 hexadecimal digits). Read by
// the broker's own code, not the client's.
struct TestBrokerSettings {
    uint16_t port = 0;
    std::string keyTable;

    // Throws std::runtime_error naming the file and the setting that is
    // missing or malformed, or a "frontDomain" that is not a loopback address.
    static TestBrokerSettings fromFile(const std::filesystem::path& file);
    // The port a broker for this settings file listens on; nullopt when its
    // "frontDomain" names a broker elsewhere, which the run command then leaves
    // to the client. Throws as fromFile() does for an unreadable file or a
    // missing "frontDomain".
    static std::optional<uint16_t> loopbackPort(const std::filesystem::path& file);
};

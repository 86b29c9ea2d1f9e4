#pragma once

#include <cstdint>
#include <filesystem>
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
};

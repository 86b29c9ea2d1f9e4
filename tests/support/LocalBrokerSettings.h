#pragma once

#include "BuildPaths.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// Writes the bundle's settings into file with the broker's addresses on the
// loopback port given, for a run of the built client beside a broker of its
// own; answers the broker's address, "127.0.0.1:PORT".
inline std::string writeLocalBrokerSettings(const std::filesystem::path& file, uint16_t port) {
    nlohmann::ordered_json settings =
        nlohmann::ordered_json::parse(std::ifstream(std::string(VEXLIN_SOURCE_DIR) + "/resources/settings.json"));
    const std::string address = "127.0.0.1:" + std::to_string(port);
    settings["frontDomain"] = "http://" + address;
    settings["market_socketUrl"] = "ws://" + address;
    settings["webDomain"] = "http://" + address + "/";
    std::ofstream(file) << settings.dump(2);
    return address;
}

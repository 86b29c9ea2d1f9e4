#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

// Notifications are refused on this platform, so a fresh client reminds of
// them over its first screen. A run of the built client that looks at
// another screen starts just after a decline instead: this writes that
// decline into the defaults of the client's config folder, with the other
// defaults given.
inline void writeDeclinedNotificationReminder(const std::filesystem::path& configHome,
                                              nlohmann::json defaults = nlohmann::json::object()) {
    const auto folder = configHome / "vexlin";
    std::filesystem::create_directories(folder);
    const auto now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    defaults["kNotificationInfoKey"] = {{"timeStamp", std::to_string(now)}, {"count", "0"}};
    std::ofstream(folder / "defaults.json") << defaults.dump();
}

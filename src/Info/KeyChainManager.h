#pragma once

#include <optional>
#include <string>

// One text per name in the system keychain, kept as an item whose service and
// account are both the name. Failures are silent: a failed save leaves no
// item, and a failed load counts as no value.
class KeyChainManager {
public:
    KeyChainManager() = delete;

    // Replaces whatever the name held with data.
    static void save(const std::string& name, const std::string& data);
    // The text stored under the name; nothing when there is none.
    static std::optional<std::string> load(const std::string& name);
    static void deleteItem(const std::string& name);
};

#pragma once

#include <optional>
#include <string>

namespace core {

// Where the keychain keeps its secrets. An item is found by its service and
// account. Implementations never write a secret to a log or in the clear to disk.
class KeychainBackend {
public:
    virtual ~KeychainBackend() = default;

    // Stores the secret, replacing the item's earlier one; false when the store failed.
    virtual bool setSecret(const std::string& service, const std::string& account,
                           const std::string& secret) = 0;
    // The item's secret; nothing when there is no such item or it cannot be read.
    virtual std::optional<std::string> secret(const std::string& service, const std::string& account) = 0;
    // Removes the item; true also when there was none, false when the store failed.
    virtual bool deleteSecret(const std::string& service, const std::string& account) = 0;
};

}  // namespace core

#pragma once

#include "core/KeychainBackend.h"

#include <memory>
#include <optional>
#include <string>

namespace core {

// Secrets of the application (device identity, session token), each kept
// under a service and an account. Secrets never reach a log or a plain file.
class Keychain {
public:
    // The application's keychain: the desktop's Secret Service when one
    // answers (asked once, briefly), else secrets held in memory only, with a
    // warning that they will not survive a restart.
    static Keychain& shared();
    // Replaces what shared() returns, for tests; nullptr returns to the system's keychain.
    static void setShared(std::shared_ptr<Keychain> keychain);

    explicit Keychain(std::unique_ptr<KeychainBackend> backend);

    // Service and account must be non-empty texts without NUL bytes; any
    // other name is refused, as the Secret Service could not tell it apart.
    bool setSecret(const std::string& service, const std::string& account, const std::string& secret);
    std::optional<std::string> secret(const std::string& service, const std::string& account) const;
    bool deleteSecret(const std::string& service, const std::string& account);

private:
    static std::unique_ptr<KeychainBackend> systemBackend();

    std::unique_ptr<KeychainBackend> backend_;
};

}  // namespace core

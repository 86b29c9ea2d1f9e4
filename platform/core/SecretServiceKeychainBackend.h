#pragma once

#include "core/KeychainBackend.h"

#include <chrono>

namespace core {

// Secrets in the desktop's Secret Service (the login keyring), through
// libsecret, as items of the schema "org.vexlin.Password" with the attributes
// "service" and "account". Calls block until the service answers.
class SecretServiceKeychainBackend final : public KeychainBackend {
public:
    // Whether a Secret Service answers on the session bus, giving up after
    // timeout: with no service, a bus that is slow to start one must not hold
    // up the application.
    static bool serviceAnswers(std::chrono::milliseconds timeout);

    bool setSecret(const std::string& service, const std::string& account, const std::string& secret) override;
    std::optional<std::string> secret(const std::string& service, const std::string& account) override;
    bool deleteSecret(const std::string& service, const std::string& account) override;
};

}  // namespace core

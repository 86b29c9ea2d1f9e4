#pragma once

#include "core/KeychainBackend.h"

#include <map>
#include <mutex>
#include <utility>

namespace core {

// Secrets held in this process only: for tests, and for machines where no
// Secret Service runs. Nothing survives the process. Safe from any thread.
class MemoryKeychainBackend final : public KeychainBackend {
public:
    MemoryKeychainBackend() = default;
    ~MemoryKeychainBackend() override;
    MemoryKeychainBackend(const MemoryKeychainBackend&) = delete;
    MemoryKeychainBackend& operator=(const MemoryKeychainBackend&) = delete;

    bool setSecret(const std::string& service, const std::string& account, const std::string& secret) override;
    std::optional<std::string> secret(const std::string& service, const std::string& account) override;
    bool deleteSecret(const std::string& service, const std::string& account) override;

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> items_;
};

}  // namespace core

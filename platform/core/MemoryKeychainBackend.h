#pragma once

#include "core/KeychainBackend.h"

#include <mutex>

namespace core {

// Secrets held in this process only: for tests, and for machines where no
// Secret Service runs. Nothing survives the process. Every operation
// completes before it returns. Safe from any thread.
class MemoryKeychainBackend final : public KeychainBackend {
public:
    MemoryKeychainBackend() = default;
    ~MemoryKeychainBackend() override;
    MemoryKeychainBackend(const MemoryKeychainBackend&) = delete;
    MemoryKeychainBackend& operator=(const MemoryKeychainBackend&) = delete;

    void loadAll(LoadCompletion completion) override;
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override;
    void remove(const std::string& service, const std::string& account, Completion completion) override;
    bool persists() const override { return false; }

private:
    std::mutex mutex_;
    Items items_;
};

}  // namespace core

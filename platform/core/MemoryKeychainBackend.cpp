#include "core/MemoryKeychainBackend.h"

#include <openssl/crypto.h>

namespace core {

namespace {

// Clears a secret's bytes before its memory is given back, so that a freed
// block does not keep it.
void wipe(std::string& secret) {
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
}

}  // namespace

MemoryKeychainBackend::~MemoryKeychainBackend() {
    for (auto& [key, secret] : items_) wipe(secret);
}

bool MemoryKeychainBackend::setSecret(const std::string& service, const std::string& account,
                                      const std::string& secret) {
    std::lock_guard lock(mutex_);
    std::string& stored = items_[{service, account}];
    wipe(stored);
    stored = secret;
    return true;
}

std::optional<std::string> MemoryKeychainBackend::secret(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto it = items_.find({service, account});
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

bool MemoryKeychainBackend::deleteSecret(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto it = items_.find({service, account});
    if (it == items_.end()) return true;
    wipe(it->second);
    items_.erase(it);
    return true;
}

}  // namespace core

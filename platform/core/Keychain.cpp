#include "core/Keychain.h"

#include "core/Log.h"
#include "core/MemoryKeychainBackend.h"
#include "core/SecretServiceKeychainBackend.h"

#include <chrono>
#include <mutex>

namespace core {

namespace {

constexpr const char* kKeychainTag = "keychain";
constexpr std::chrono::milliseconds kProbeTimeout{2000};

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Keychain>& sharedReplacement() {
    static std::shared_ptr<Keychain> keychain;
    return keychain;
}

bool isValidName(const std::string& name) { return !name.empty() && name.find('\0') == std::string::npos; }

bool areValidNames(const std::string& service, const std::string& account) {
    if (isValidName(service) && isValidName(account)) return true;
    Log::warning(kKeychainTag, "refused a keychain item with an empty service or account, or one holding a NUL byte");
    return false;
}

}  // namespace

Keychain& Keychain::shared() {
    std::lock_guard lock(sharedMutex());
    if (const auto& replacement = sharedReplacement()) return *replacement;
    static Keychain system(systemBackend());
    return system;
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain) {
    std::lock_guard lock(sharedMutex());
    sharedReplacement() = std::move(keychain);
}

Keychain::Keychain(std::unique_ptr<KeychainBackend> backend) : backend_(std::move(backend)) {}

std::unique_ptr<KeychainBackend> Keychain::systemBackend() {
    if (SecretServiceKeychainBackend::serviceAnswers(kProbeTimeout)) {
        return std::make_unique<SecretServiceKeychainBackend>();
    }
    Log::warning(kKeychainTag, "no Secret Service is running: secrets are kept in memory only and will not survive a restart");
    return std::make_unique<MemoryKeychainBackend>();
}

bool Keychain::setSecret(const std::string& service, const std::string& account, const std::string& secret) {
    return areValidNames(service, account) && backend_->setSecret(service, account, secret);
}

std::optional<std::string> Keychain::secret(const std::string& service, const std::string& account) const {
    if (!areValidNames(service, account)) return std::nullopt;
    return backend_->secret(service, account);
}

bool Keychain::deleteSecret(const std::string& service, const std::string& account) {
    return areValidNames(service, account) && backend_->deleteSecret(service, account);
}

}  // namespace core

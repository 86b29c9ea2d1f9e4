#pragma once

#include "core/KeychainBackend.h"

typedef struct _GCancellable GCancellable;

namespace core {

// Secrets in the desktop's Secret Service (the login keyring), through
// libsecret's asynchronous calls on the main loop, as items of the schema
// "org.vexlin.Password" with the attributes "service" and "account". A locked
// keyring is asked to unlock itself; the answers come whenever the service
// gives them, so a slow or locked service never holds up the window.
class SecretServiceKeychainBackend final : public KeychainBackend {
public:
    SecretServiceKeychainBackend();
    ~SecretServiceKeychainBackend() override;
    SecretServiceKeychainBackend(const SecretServiceKeychainBackend&) = delete;
    SecretServiceKeychainBackend& operator=(const SecretServiceKeychainBackend&) = delete;

    void loadAll(LoadCompletion completion) override;
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override;
    void remove(const std::string& service, const std::string& account, Completion completion) override;
    void cancelLoad() override;

private:
    GCancellable* loadCancellable_ = nullptr;
};

}  // namespace core

/*
 * Keeps the items in a map under a mutex and reports each result on the calling thread, after the
 * lock is released, so a completion may call the backend again.
 */
#include "core/MemoryKeychainBackend.h"
#include "core/OpenSslBytes.h"


namespace core {

MemoryKeychainBackend::~MemoryKeychainBackend() {
    for (auto& [key, secret] : items_) wipe(secret);
}

void MemoryKeychainBackend::loadAll(LoadCompletion completion) {
    Items copy;
    {
        std::lock_guard lock(mutex_);
        // The completion gets its own copy; later writes don't change it.
        copy = items_;
    }
    if (completion) completion(std::move(copy));
}

void MemoryKeychainBackend::store(const std::string& service, const std::string& account, const std::string& secret,
                                  Completion completion) {
    {
        std::lock_guard lock(mutex_);
        std::string& stored = items_[{service, account}];
        // Wiped before the assignment, which may free the old buffer with its bytes; a new item
        // starts empty.
        wipe(stored);
        stored = secret;
    }
    if (completion) completion(true);
}

void MemoryKeychainBackend::remove(const std::string& service, const std::string& account, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        const auto it = items_.find({service, account});
        if (it != items_.end()) {
            wipe(it->second);
            items_.erase(it);
        }
    }
    if (completion) completion(true);
}

}  // namespace core

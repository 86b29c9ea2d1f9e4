#pragma once

#include "Business/User/Manager/PXMUserManager.h"

// Starts the process-wide session again as a new launch would: what it held
// is dropped without a sign-out, and it resumes from the keychain, the user
// defaults and the typed cache.
class PXMUserManagerTestAccess {
public:
    static void relaunch() {
        auto& manager = PXMUserManager::sharedManager();
        manager.token_.reset();
        manager.user_.reset();
        manager.counters_ = {};
        manager.messageTask_.reset();
        manager.couponTask_.reset();
        manager.restoreStoredSession();
    }
    // Puts a user record in place without a sign-in; none clears it.
    static void setUser(std::shared_ptr<const PXMUserDTO> user) { PXMUserManager::sharedManager().user_ = std::move(user); }
};

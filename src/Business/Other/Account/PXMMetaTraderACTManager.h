#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "core/MulticastDelegate.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>

// The user's trading accounts (one live, one demo) and which of them is
// current. Delegates hear of changes on the main loop. Signing out resets
// the service. Main thread only.
class PXMMetaTraderACTManager {
public:
    static constexpr const char* kAccountTypeLive = "LIVE";
    static constexpr const char* kAccountTypeDemo = "DEMO";

    // The singleton; creating it makes it follow sign-in changes.
    static PXMMetaTraderACTManager& shardManager();

    PXMMetaTraderACTManager();
    PXMMetaTraderACTManager(const PXMMetaTraderACTManager&) = delete;
    PXMMetaTraderACTManager& operator=(const PXMMetaTraderACTManager&) = delete;

    // Signed in: brings the accounts up to date; signed out: resets.
    void config();
    // Forgets the accounts; the delegates are told when there were any.
    void reset();

    // The live account when usable, else the demo account when usable, else nothing.
    std::optional<PXMMetaTraderAccountModel> currentAccount() const;
    bool hasAccount() const { return currentAccount().has_value(); }

    // The accounts as the server listed them; the delegates are told that the
    // current account and the account status may have changed.
    void updateAccounts(std::optional<PXMMetaTraderAccountModel> live, std::optional<PXMMetaTraderAccountModel> demo);

    // The identity-verification status: 3 approved, 1 in review, 2 refused,
    // 0 none (until the account-opening records are loaded).
    int64_t openInfoStatus() const { return openInfoStatus_; }
    void setOpenInfoStatus(int64_t status) { openInfoStatus_ = status; }

    // Delegates are held weakly; nothing is ignored.
    void addDelegate(const std::shared_ptr<PXMMetaTraderACTManagerProtocol>& delegate) { delegates_.add(delegate); }
    void removeDelegate(const PXMMetaTraderACTManagerProtocol* delegate) { delegates_.remove(delegate); }

private:
    std::optional<PXMMetaTraderAccountModel> liveAccount_;
    std::optional<PXMMetaTraderAccountModel> demoAccount_;
    core::MulticastDelegate<PXMMetaTraderACTManagerProtocol> delegates_;
    int64_t openInfoStatus_ = 0;
    core::NotificationCenter::Token loginObserver_;
};

#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <optional>

// The base of the trade tab's pages: it follows sign-in and the
// trading-account state and shows, in place of the list, the page state
// that leads on: none signed out (the list emptied), the no-account state
// (its button opens the signed-out trade page), the expired-demo state
// (its button opens a live account) or, while the broker has not told the
// accounts because their loads failed, the network-error or failed state
// (its Retry asks for them again); nothing while the first load is on its way. loadListData, a subclass's hook, runs
// when the page comes up and whenever another account becomes current.
class PXMMetaTraderBaseStatusVC : public PXMCommonPagerChildViewController, public PXMMetaTraderACTManagerProtocol {
public:
    using PXMCommonPagerChildViewController::PXMCommonPagerChildViewController;
    ~PXMMetaTraderBaseStatusVC() override;

    void viewDidLoad() override;
    void listDidAppear() override;

    // Whether the service has a usable account.
    bool hasAccess();
    virtual void loadListData() {}

    int64_t status() const { return status_; }
    const std::optional<PXMMetaTraderAccountModel>& accountModel() const { return accountModel_; }

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerOpenAccountStatusChanged() override;
    void onMTAccountManagerCurrentAccountChanged() override;

protected:
    void showNoneAccount();
    void showAccountListFailed(PXMMetaTraderACTManager::AccountListState state);
    void showExpired();
    void p_updateSatusView(int64_t status);

private:
    void p_handleLoginStatuChangeNotification();
    void p_removeAllEmptyStatusView();
    void showAccountState(const char* textKey, const char* buttonKey, std::function<void()> action);

    int64_t status_ = 0;
    std::optional<PXMMetaTraderAccountModel> accountModel_;
    core::NotificationCenter::Token loginObserver_;
};

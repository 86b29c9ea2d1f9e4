#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Info/PXMCacheManager.h"
#include "Request/PXMBaseNetwork.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <string>

// The base of the two history lists, closed deals and fund flow: pages of 20
// of the current trading account, its cached copy shown at once, pull to
// refresh and load-more. The list belongs to one account: another account
// becoming current, or the user signing in, empties it, shows that
// account's copy and loads page 1; signing out empties it. A late answer
// for an account no longer shown changes nothing, and after a failed
// further page the next scroll to the end asks for that page once more. Only a successful answer rewrites the cached copy, with every
// page loaded so far.
class PXMTradeHistoryListVC : public PXMCommonPagerChildViewController, public PXMMetaTraderACTManagerProtocol {
public:
    ~PXMTradeHistoryListVC() override;

    void viewDidLoad() override;
    // Loads page pageNo(); nothing without a usable account.
    void loadListData();
    const std::string& shownAccountId() const { return shownAccountId_; }
    // Page 1 again, for the current account.
    void reloadFromFirstPage();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

protected:
    using Completion = PXMBaseNetwork::Completion;

    // What a list asks and shows.
    virtual void sendPage(uint64_t page, Completion completion) = 0;
    virtual std::vector<Record> cachedRecords(const std::string& accountId) = 0;
    virtual void storeRecords(const std::string& accountId) = 0;
    virtual std::shared_ptr<PXMPageLoadConfig> emptyState() = 0;
    virtual double skeletonRowHeight() const = 0;
    // A successful answer's rows are on screen.
    virtual void didShowAnswer() {}

private:
    void showCurrentAccount();
    void loginChanged();

    std::string shownAccountId_;
    core::NotificationCenter::Token loginObserver_;
};

/*
 * Resolves the current account's id, testing both hasAccount() and the account pointer so null is
 * never dereferenced.
 */
#include "Business/Trade/VC/PXMTradeListCache.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"

std::string PXMTradeListCache::currentAccountId() {
    auto& service = PXMMetaTraderACTManager::shardManager();
    if (!service.hasAccount()) return "";
    const auto account = service.currentAccount();
    return account ? account->accountId : "";
}

#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Info/PXMCacheManager.h"

#include <memory>
#include <string>
#include <vector>

// The cached copies of the trade lists (pending orders, closed deals, fund
// flows), kept per trading account of the signed-in user, and the one rule
// of the list pages that show them: a page shows only the current account's
// list, so when the account changes it empties itself and shows that
// account's copy before it loads.
class PXMTradeListCache {
public:
    PXMTradeListCache() = delete;

    // The current trading account's id; "" without a usable account.
    static std::string currentAccountId();

    template <std::derived_from<PXMBaseDTO> Record>
    static std::vector<PXMBaseTBVC::Record> records(PXMCacheType type, const std::string& accountId) {
        std::vector<PXMBaseTBVC::Record> list;
        for (Record& record : PXMCacheManager::sharedManager().accountArrayForType<Record>(type, accountId)) {
            list.push_back(std::make_shared<Record>(std::move(record)));
        }
        return list;
    }

    template <std::derived_from<PXMBaseDTO> Record>
    static void store(const std::vector<PXMBaseTBVC::Record>& list, PXMCacheType type, const std::string& accountId) {
        std::vector<Record> records;
        for (const auto& each : list) {
            if (const auto record = std::dynamic_pointer_cast<const Record>(each)) records.push_back(*record);
        }
        PXMCacheManager::sharedManager().cacheAccountArray(records, type, accountId);
    }

    // When the page's rows belong to another account than the current one:
    // the rows become the current account's cached copy (none without an
    // account), shownAccountId that account, and the answer is true.
    template <std::derived_from<PXMBaseDTO> Record>
    static bool showCurrentAccount(PXMBaseTBVC& page, std::string& shownAccountId, PXMCacheType type) {
        const std::string current = currentAccountId();
        if (current == shownAccountId) return false;
        shownAccountId = current;
        page.dataSourceArray() = records<Record>(type, current);
        if (const auto& table = page.tableView()) table->reloadData();
        return true;
    }
};

#pragma once

#include "Business/Quotation/Manager/PXMMarketManager.h"

#include <optional>

// Puts lists into the process-wide market manager as if they had loaded, and
// takes them out again after a test.
class PXMMarketManagerTestAccess {
public:
    static void setCategories(std::optional<PXMMarketManager::CategoryList> categories) {
        PXMMarketManager::sharedInstance().categorySymbolList_ = std::move(categories);
    }
    // A loaded watchlist (none: not loaded) of the manager's own records.
    static void setWatchList(std::optional<PXMMarketManager::SymbolList> symbols) {
        auto& manager = PXMMarketManager::sharedInstance();
        manager.watchListLoaded_ = symbols.has_value();
        manager.watchList_ = std::move(symbols);
    }
    static void forget() {
        setCategories(std::nullopt);
        setWatchList(std::nullopt);
    }
};

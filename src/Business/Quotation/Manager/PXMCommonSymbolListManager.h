#pragma once

#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMResponseResult;

// The server's common symbol list, in memory only: the tag, leverage rule and
// share mark of every tradable symbol, looked up by symbol code by the rows
// and panels that show them. Fetched on first use and again on every sign-in
// change; each successful fetch replaces the list and posts
// kCommonSymbolListChangedNotification (no object); a failed one keeps the
// old list. Main thread only.
class PXMCommonSymbolListManager : public std::enable_shared_from_this<PXMCommonSymbolListManager> {
    struct Key {};

public:
    static constexpr const char* kCommonSymbolListChangedNotification = "kCommonSymbolListChangedNotification";

    using List = std::vector<std::shared_ptr<const PXMCommonSymbolListModel>>;

    // Created, fetching and following sign-in changes, on first use.
    static PXMCommonSymbolListManager& sharedManager();
    explicit PXMCommonSymbolListManager(Key) {}
    PXMCommonSymbolListManager(const PXMCommonSymbolListManager&) = delete;
    PXMCommonSymbolListManager& operator=(const PXMCommonSymbolListManager&) = delete;

    // Fetches the list.
    void config();
    void loginStateChanged();

    // Empty until the first successful fetch.
    const List& symbolList() const { return symbolList_; }
    // The first record of the code; none for none.
    std::shared_ptr<const PXMCommonSymbolListModel> getCommonSymbolListModelWithCode(
        const std::optional<std::string>& symbolCode) const;

private:
    friend class PXMCommonSymbolListManagerTestAccess;

    static std::shared_ptr<PXMCommonSymbolListManager> create();
    void storeList(const PXMResponseResult& result);

    List symbolList_;
    core::NotificationCenter::Token loginObserver_;
};

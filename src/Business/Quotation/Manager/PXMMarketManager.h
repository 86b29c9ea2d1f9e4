#pragma once

#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMResponseResult;

// The process-wide holder of the two symbol lists many screens share:
//   - the category list, every category with its symbols, loaded from the
//     server one request at a time (callers who ask meanwhile wait for that
//     request) and kept in the user defaults under "kPXMCategorySymbolList",
//     so that the Markets tab draws at once on the next launch;
//   - the user's watchlist, in the user's order, loaded from the server and
//     written back to it whole after every change.
// Symbol records are shared, not copied: the watchlist holds the very
// records of the category list, and lookups return the records themselves.
//
// The server's watchlist is replaced whole by every upload, so nothing is
// uploaded from a list that was never loaded: until the list of the current
// sign-in has loaded, add, remove and reorder answer false and send nothing.
// Every sign-in change and every reset starts a new generation and marks the
// list unloaded; a load answer of an earlier generation is dropped.
//
// kWatchListChangedNotification (no object) follows every change of the
// watched symbols, by a load or an edit: screens that show stars or rows
// redraw on it. A load that brings the symbols already held, or a request
// that finds the list as asked, posts nothing. Every add and remove answers
// its completion, also when nothing had to change. Main thread only.
class PXMMarketManager : public std::enable_shared_from_this<PXMMarketManager> {
public:
    static constexpr const char* kWatchListChangedNotification = "kWatchListChangedNotification";
    static constexpr const char* kCategorySymbolListKey = "kPXMCategorySymbolList";
    // After the application becomes active, missing lists load this much later.
    static constexpr int64_t kBecomeActiveDelayMs = 500;

    using Symbol = std::shared_ptr<PXMSymbolDTO>;
    using SymbolList = std::vector<Symbol>;
    using CategoryList = std::vector<std::shared_ptr<PXMCategorySymbolDTO>>;
    using CategoryCompletion = std::function<void(const std::optional<CategoryList>& list)>;
    using SuccessCompletion = std::function<void(bool success)>;
    // An upload's outcome: on a refusal, the server's message when it sent one.
    using UploadCompletion = std::function<void(bool success, const std::optional<std::string>& message)>;

    static PXMMarketManager& sharedInstance();

    // Made through create(): callbacks hold the manager weakly.
    struct Key {};
    explicit PXMMarketManager(Key);
    static std::shared_ptr<PXMMarketManager> create();
    PXMMarketManager(const PXMMarketManager&) = delete;
    PXMMarketManager& operator=(const PXMMarketManager&) = delete;

    // Once at start-up: takes the cached category list, loads both lists and
    // follows sign-in, network and activation changes.
    void config();
    // Forgets both lists and the cached category list, then loads them again.
    void reset();

    const std::optional<CategoryList>& categorySymbolList() const { return categorySymbolList_; }
    const std::optional<SymbolList>& watchList() const { return watchList_; }
    // Whether the watchlist of the current sign-in has loaded.
    bool isWatchListLoaded() const { return watchListLoaded_; }

    // Loads the category list; completion (may be empty) gets the list after
    // the answer, the old list when it failed. One request at a time.
    void syncMarketSymbolListOnCompletionBlock(CategoryCompletion completion);
    // Loads the watchlist; completion gets whether it loaded.
    void syncWatchListFromServer(SuccessCompletion completion);

    // The symbols of the first category with that code; nothing for an empty
    // code, no list or no such category.
    std::optional<SymbolList> filterSymbolsWithCategoryCode(const std::string& categoryCode) const;
    // The first symbol with that code over all categories in order.
    Symbol filterSymbolsWithSymbolCode(const std::string& symbolCode) const;
    bool isWatchedWithSymbolCode(const std::string& symbolCode) const;

    // Appends the category list's record and uploads the list; completion
    // gets whether the server took it, and a refused upload takes the
    // symbol out again. Watched already: completion(true), nothing sent.
    // Not in the category list, or the list not loaded: completion(false),
    // nothing changed or sent.
    void addWatch(const std::string& symbolCode, SuccessCompletion completion);
    // Removes the record and uploads the list; a refused upload puts it back
    // where it was. Not watched: completion(true), nothing sent. Not loaded:
    // completion(false), nothing changed or sent.
    void removeWatch(const std::string& symbolCode, SuccessCompletion completion);
    // The list in the caller's order, uploaded; no notification, as the
    // screen that reorders shows the order itself. A refused upload puts the
    // list from before back and posts the change, before the completion.
    // Not loaded: completion(false) without a message, nothing changed or sent.
    void updateWatchListWithSymbols(const SymbolList& symbols, UploadCompletion completion);
    // Uploads the watchlist's codes joined by ",".
    void updateWatchListToServer(SuccessCompletion completion);
    // Sends the codes; completion gets whether the server answered 200.
    static void updateWatchList(const std::string& symbolCodes, SuccessCompletion completion);
    static void updateWatchList(const std::string& symbolCodes, UploadCompletion completion);

private:
    friend class PXMMarketManagerTestAccess;

    // Loads what is missing (none or empty).
    void p_refreshDataIfNeed();
    // The watchlist's codes joined by ",".
    std::string watchListCodes() const;
    // The watched codes in order; none while no list is held.
    std::vector<std::string> watchedCodes() const;
    // Uploads the list after one edit; a refusal of this generation runs
    // undo before the completion, so that the list matches the server's.
    void uploadWatchEdit(std::function<void(PXMMarketManager&)> undo, SuccessCompletion completion);
    void p_hanleLoginStatusChanged();
    void p_handleNetWorkChange(bool reachable);
    void p_handleAppBecomeActive();

    void restoreCachedCategoryList();
    void storeCategoryList(const PXMResponseResult& result);
    void finishCategoryLoad();
    // Posts kWatchListChangedNotification when the watched codes differ from before.
    void postWatchListChangedSince(const std::vector<std::string>& before) const;

    std::optional<CategoryList> categorySymbolList_;
    std::optional<SymbolList> watchList_;
    // Set while a category-list request is in flight.
    bool categoryTask_ = false;
    std::vector<CategoryCompletion> categorySymbolBlocks_;
    // Counts sign-in changes and resets; a load or upload answer of an
    // earlier one is stale.
    uint64_t listGeneration_ = 0;
    bool watchListLoaded_ = false;
    std::vector<core::NotificationCenter::Token> observers_;
    std::shared_ptr<const void> reachabilityObserver_;
};

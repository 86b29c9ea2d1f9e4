#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Info/PXMCacheDictionary.h"
#include "core/KeyValueCache.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMMasterRankDTO;

// The typed cache's slots, one per cached list or record.
enum PXMCacheType : unsigned {
    PXMCacheTypeHomeMenu = 0,
    PXMCacheTypeHomeNotice = 1,
    PXMCacheTypeHomeBanner = 2,
    PXMCacheTypeHomeProfitPost = 3,
    PXMCacheTypeHomeHotTrades = 4,
    PXMCacheTypeHomeFollowList = 5,
    PXMCacheTypeMarketsWatchList = 6,
    PXMCacheTypeMarketsCategoryList = 7,
    PXMCacheTypeMarketsSymbolList = 8,          // sub-cache by symbol category code
    PXMCacheTypeMarketsStatisticsList = 9,      // sub-cache by ranking type
    PXMCacheTypeMarketsTradeIntelligence = 10,  // sub-cache
    PXMCacheTypeTradeCapital = 11,
    PXMCacheTypeTradePosition = 12,
    PXMCacheTypeTradePending = 13,
    PXMCacheTypeTradePositionHistory = 14,
    PXMCacheTypeTradeCapitalFlow = 15,
    PXMCacheTypeTradeAccountList = 16,
    PXMCacheTypeDiscoverMasterRanking = 17,
    PXMCacheTypeDiscoverLivingList = 18,
    PXMCacheTypeDiscoverColumnList = 19,
    PXMCacheTypeDiscoverPlaybackList = 20,
    PXMCacheTypeDiscoverAnalysisList = 21,
    PXMCacheTypeDiscoverAnalysisCategory = 22,
    PXMCacheTypeDiscoverNewsList = 23,
    PXMCacheTypeDiscoverNewsCategory = 24,
    PXMCacheTypeMineCapital = 25,
    PXMCacheTypeMineUserInfo = 26,
    PXMCacheTypeMineMenu = 27,
    PXMCacheTypeMineServiceMenu = 28,
    PXMCacheTypeMineBanner = 29,
};

// The store of the lists that screens show at once, before their requests
// return, and keep across launches: one slot per list (or record), each kept
// as the JSON texts of its records and read back into records of the class
// the reader names. Writing an empty list or no record removes the slot.
//
// Slots holding one user's or one account's data (the user record, the
// watchlist, capital, positions, pending orders, closed deals, fund flows,
// trading accounts, the holdings per symbol, the Me tab's menus and banners,
// the analysis and news lists with the user's likes and subscriptions) live apart from the shared ones
// and are dropped as soon as the signed-in user changes, so that nobody is
// shown the previous user's data; the user record is cached without its
// identity-document fields. The shared slots and per-symbol entries keep at
// most 200 entries and 50 MiB on disk, those written longest ago going first.
// Everything lives in a folder only the user can enter. Main thread only.
class PXMCacheManager {
public:
    static PXMCacheManager& sharedManager();
    // Opens the caches in the application's cache folder.
    PXMCacheManager();
    PXMCacheManager(const PXMCacheManager&) = delete;
    PXMCacheManager& operator=(const PXMCacheManager&) = delete;

    // Empties every slot and per-symbol entry, in memory and on disk; the
    // sub-caches keep theirs.
    void clear();
    // Lets go of what memory holds; the next reads come from the disk.
    void clearMemoryCache();
    // The bytes the slots and per-symbol entries take on disk.
    std::uintmax_t totalDiskCacheSize() const;

    // The slot's key ("PXMCacheTypeHomeMenu"); nothing past the last slot.
    static std::optional<std::string> keyForType(PXMCacheType type);
    // The folder the caches live in.
    static std::filesystem::path cacheFolder();

    // Replaces the slot's list; an empty list removes it.
    template <std::derived_from<PXMBaseDTO> Record>
    void cacheArray(const std::vector<Record>& list, PXMCacheType type) {
        std::vector<std::string> texts;
        for (const Record& record : list) texts.push_back(record.toJSONString());
        cacheTexts(texts, type);
    }
    // The slot's list; empty when nothing is stored. Texts that give no record are left out.
    template <std::derived_from<PXMBaseDTO> Record>
    std::vector<Record> arrayForType(PXMCacheType type) {
        return PXMBaseDTO::modelArrayWithJSONStrings<Record>(textsForType(type));
    }
    // Replaces the slot's record; nullptr removes it.
    void cacheObject(const PXMBaseDTO* record, PXMCacheType type);
    // The slot's record; nothing when none is stored.
    template <std::derived_from<PXMBaseDTO> Record>
    std::optional<Record> objectForType(PXMCacheType type) {
        return recordFromText<Record>(textForType(type));
    }

    // The community tab's last master ranking (slot 17), shown at the next
    // start before the new answer arrives; nullptr removes it.
    std::optional<PXMMasterRankDTO> discoverGeniusModel();
    void setDiscoverGeniusModel(PXMMasterRankDTO* model);

    // The trade lists that differ by trading account (pending orders, closed
    // deals, fund flows): the slot keeps one list per account of the signed-in
    // user, so that switching between the live and the demo account never
    // shows the other one's list. Nothing is read or written for an empty id.
    template <std::derived_from<PXMBaseDTO> Record>
    void cacheAccountArray(const std::vector<Record>& list, PXMCacheType type, const std::string& accountId) {
        std::vector<std::string> texts;
        for (const Record& record : list) texts.push_back(record.toJSONString());
        cacheAccountTexts(texts, type, accountId);
    }
    template <std::derived_from<PXMBaseDTO> Record>
    std::vector<Record> accountArrayForType(PXMCacheType type, const std::string& accountId) {
        return PXMBaseDTO::modelArrayWithJSONStrings<Record>(accountTextsForType(type, accountId));
    }

    // The last detail of a quoted symbol; nothing for an empty code.
    template <std::derived_from<PXMBaseDTO> Record>
    std::optional<Record> symbolDetailForCode(const std::string& code) {
        if (code.empty()) return std::nullopt;
        return recordFromText<Record>(cache_.objectForKey(symbolDetailKey(code)));
    }
    // Replaces it; nullptr removes it, and an empty code does nothing.
    void setSymbolDetail(const PXMBaseDTO* record, const std::string& code);
    // The user's holdings and pending orders on a symbol; nothing for an empty code.
    template <std::derived_from<PXMBaseDTO> Record>
    std::optional<Record> holdingAndPendingForCode(const std::string& code) {
        if (code.empty()) return std::nullopt;
        return recordFromText<Record>(userCache_.objectForKey(holdingAndPendingKey(code)));
    }
    void setHoldingAndPending(const PXMBaseDTO* record, const std::string& code);

    // The sub-caches of the slots whose lists differ by a sub-key, opened on first use.
    PXMCacheDictionary& marketSymbolList();
    PXMCacheDictionary& marketAITrackingList();
    PXMCacheDictionary& marketTradingSignals();

    // Called by the session whenever it learns who is signed in: at start with
    // the restored user, at sign-in once the user's id is known, and with
    // nothing at sign-out, before it writes that user's records. Signing out
    // drops every user slot and the tracking lists (their rows carry the
    // user's subscriptions); another user than the one whose data is kept
    // drops them too; the same user keeps them. Data written after a
    // sign-out belongs to the next user named.
    void onSignedInUserChanged(const std::optional<std::string>& userId);

private:
    template <std::derived_from<PXMBaseDTO> Record>
    static std::optional<Record> recordFromText(const std::optional<std::string>& text) {
        if (!text || text->empty()) return std::nullopt;
        return PXMBaseDTO::modelWithJSONString<Record>(*text);
    }

    static bool holdsUserData(PXMCacheType type);
    static std::string symbolDetailKey(const std::string& code);
    static std::string holdingAndPendingKey(const std::string& code);

    core::KeyValueCache& cacheFor(PXMCacheType type);
    void cacheTexts(const std::vector<std::string>& texts, PXMCacheType type);
    void cacheAccountTexts(const std::vector<std::string>& texts, PXMCacheType type, const std::string& accountId);
    std::vector<std::string> accountTextsForType(PXMCacheType type, const std::string& accountId);
    std::vector<std::string> textsForType(PXMCacheType type);
    std::optional<std::string> textForType(PXMCacheType type);
    PXMCacheDictionary& subCache(std::unique_ptr<PXMCacheDictionary>& subCache, PXMCacheType type);

    std::filesystem::path folder_;
    core::KeyValueCache cache_;
    core::KeyValueCache userCache_;
    std::unique_ptr<PXMCacheDictionary> marketSymbolList_;
    std::unique_ptr<PXMCacheDictionary> marketAITrackingList_;
    std::unique_ptr<PXMCacheDictionary> marketTradingSignals_;
};

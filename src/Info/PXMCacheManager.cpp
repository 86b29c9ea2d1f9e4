#include "Info/PXMCacheManager.h"

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"

#include "core/JsonParsing.h"
#include "core/Paths.h"
#include "core/PrivateFolder.h"

#include <array>

namespace {

namespace fs = std::filesystem;

constexpr const char* kCacheName = "com.kelvaro.cache";
constexpr const char* kUserCacheName = "com.kelvaro.cache.user";
constexpr std::size_t kManagerMemoryCountLimit = 50;
constexpr std::size_t kManagerMemoryCostLimit = 5 * 1024 * 1024;
// The shared slots and the per-symbol details, which grow with every symbol opened.
constexpr std::size_t kDiskCountLimit = 200;
constexpr std::size_t kDiskByteLimit = 50 * 1024 * 1024;

// Whose data the user slots hold; absent when they hold nobody's.
constexpr const char* kOwnerKey = "PXMCacheOwnerUserId";

constexpr std::array<const char*, 30> kKeys = {
    "PXMCacheTypeHomeMenu",
    "PXMCacheTypeHomeNotice",
    "PXMCacheTypeHomeBanner",
    "PXMCacheTypeHomeProfitPost",
    "PXMCacheTypeHomeHotTrades",
    "PXMCacheTypeHomeFollowList",
    "PXMCacheTypeMarketsWatchList",
    "PXMCacheTypeMarketsCategoryList",
    "PXMCacheTypeMarketsSymbolList",
    "PXMCacheTypeMarketsStatisticsList",
    "PXMCacheTypeMarketsTradeIntelligence",
    "PXMCacheTypeTradeCapital",
    "PXMCacheTypeTradePosition",
    "PXMCacheTypeTradePending",
    "PXMCacheTypeTradePositionHistory",
    "PXMCacheTypeTradeCapitalFlow",
    "PXMCacheTypeTradeAccountList",
    "PXMCacheTypeDiscoverMasterRanking",
    "PXMCacheTypeDiscoverLivingList",
    "PXMCacheTypeDiscoverColumnList",
    "PXMCacheTypeDiscoverPlaybackList",
    "PXMCacheTypeDiscoverAnalysisList",
    "PXMCacheTypeDiscoverAnalysisCategory",
    "PXMCacheTypeDiscoverNewsList",
    "PXMCacheTypeDiscoverNewsCategory",
    "PXMCacheTypeMineCapital",
    "PXMCacheTypeMineUserInfo",
    "PXMCacheTypeMineMenu",
    "PXMCacheTypeMineServiceMenu",
    "PXMCacheTypeMineBanner",
};

// The user record's identity-document fields stay on the server: the record
// is cached without them.
constexpr std::array<const char*, 3> kIdentityDocumentKeys = {"name", "documentNo", "documentType"};

// The caches' folder, made if missing and closed to everyone but the user
// even when it was made wider before.
fs::path privateFolder() {
    const fs::path folder = PXMCacheManager::cacheFolder();
    core::PrivateFolder::make(folder);
    return folder;
}

// A user record's JSON text without its identity-document fields.
std::string withoutIdentityDocument(const std::string& text) {
    auto json = core::parseOrderedJson(text);
    if (!json || !json->is_object()) return text;
    for (const char* field : kIdentityDocumentKeys) json->erase(field);
    return json->dump();
}

void limitMemory(core::KeyValueCache& cache) {
    cache.setCountLimit(kManagerMemoryCountLimit);
    cache.setCostLimit(kManagerMemoryCostLimit);
}

void storeRecord(core::KeyValueCache& cache, const PXMBaseDTO* record, const std::string& key) {
    if (record) {
        cache.setObject(record->toJSONString(), key);
    } else {
        cache.removeObjectForKey(key);
    }
}

}  // namespace

PXMCacheManager& PXMCacheManager::sharedManager() {
    static PXMCacheManager manager;
    return manager;
}

PXMCacheManager::PXMCacheManager()
    : folder_(privateFolder()), cache_(kCacheName, folder_), userCache_(kUserCacheName, folder_) {
    limitMemory(cache_);
    limitMemory(userCache_);
    // The user slots are bounded by the session instead: they are emptied
    // whenever the signed-in user changes, and their owner entry must stay.
    cache_.setDiskLimits(kDiskCountLimit, kDiskByteLimit);
}

void PXMCacheManager::clear() {
    cache_.removeAllObjects();
    userCache_.removeAllObjects();
}

void PXMCacheManager::clearMemoryCache() {
    cache_.removeAllObjectsFromMemory();
    userCache_.removeAllObjectsFromMemory();
}

std::uintmax_t PXMCacheManager::totalDiskCacheSize() const {
    return cache_.totalDiskSize() + userCache_.totalDiskSize();
}

std::optional<std::string> PXMCacheManager::keyForType(PXMCacheType type) {
    if (type >= kKeys.size()) return std::nullopt;
    return kKeys[type];
}

fs::path PXMCacheManager::cacheFolder() { return core::Paths::cacheDir() / "PXMCache"; }

bool PXMCacheManager::holdsUserData(PXMCacheType type) {
    switch (type) {
        case PXMCacheTypeMarketsWatchList:
        case PXMCacheTypeTradeCapital:
        case PXMCacheTypeTradePosition:
        case PXMCacheTypeTradePending:
        case PXMCacheTypeTradePositionHistory:
        case PXMCacheTypeTradeCapitalFlow:
        case PXMCacheTypeTradeAccountList:
        case PXMCacheTypeMineCapital:
        case PXMCacheTypeMineUserInfo:
        // The Me tab's menus and banners may differ from one user to the next.
        case PXMCacheTypeMineMenu:
        case PXMCacheTypeMineServiceMenu:
        case PXMCacheTypeMineBanner:
        // The analysis and news lists carry the user's likes and subscriptions.
        case PXMCacheTypeDiscoverAnalysisList:
        case PXMCacheTypeDiscoverNewsList:
            return true;
        default:
            return false;
    }
}

core::KeyValueCache& PXMCacheManager::cacheFor(PXMCacheType type) {
    return holdsUserData(type) ? userCache_ : cache_;
}

void PXMCacheManager::cacheTexts(const std::vector<std::string>& texts, PXMCacheType type) {
    const auto key = keyForType(type);
    if (!key) return;
    if (texts.empty()) {
        cacheFor(type).removeObjectForKey(*key);
        return;
    }
    if (type != PXMCacheTypeMineUserInfo) {
        cacheFor(type).setObject(PXMCacheDictionary::encodeTexts(texts), *key);
        return;
    }
    std::vector<std::string> stripped;
    for (const std::string& text : texts) stripped.push_back(withoutIdentityDocument(text));
    cacheFor(type).setObject(PXMCacheDictionary::encodeTexts(stripped), *key);
}

void PXMCacheManager::cacheAccountTexts(const std::vector<std::string>& texts, PXMCacheType type,
                                        const std::string& accountId) {
    const auto key = keyForType(type);
    if (!key || accountId.empty()) return;
    const std::string accountKey = *key + "_" + accountId;
    if (texts.empty()) {
        userCache_.removeObjectForKey(accountKey);
        return;
    }
    userCache_.setObject(PXMCacheDictionary::encodeTexts(texts), accountKey);
}

std::vector<std::string> PXMCacheManager::accountTextsForType(PXMCacheType type, const std::string& accountId) {
    const auto key = keyForType(type);
    if (!key || accountId.empty()) return {};
    return PXMCacheDictionary::decodeTexts(userCache_.objectForKey(*key + "_" + accountId));
}

std::vector<std::string> PXMCacheManager::textsForType(PXMCacheType type) {
    const auto key = keyForType(type);
    if (!key) return {};
    return PXMCacheDictionary::decodeTexts(cacheFor(type).objectForKey(*key));
}

std::optional<std::string> PXMCacheManager::textForType(PXMCacheType type) {
    const auto key = keyForType(type);
    if (!key) return std::nullopt;
    return cacheFor(type).objectForKey(*key);
}

std::optional<PXMMasterRankDTO> PXMCacheManager::discoverGeniusModel() {
    return objectForType<PXMMasterRankDTO>(PXMCacheTypeDiscoverMasterRanking);
}

// The period text is derived on first read; it is read here so that the
// cached record carries it.
void PXMCacheManager::setDiscoverGeniusModel(PXMMasterRankDTO* model) {
    if (model) model->timeString();
    cacheObject(model, PXMCacheTypeDiscoverMasterRanking);
}

void PXMCacheManager::cacheObject(const PXMBaseDTO* record, PXMCacheType type) {
    const auto key = keyForType(type);
    if (!key) return;
    if (record && type == PXMCacheTypeMineUserInfo) {
        userCache_.setObject(withoutIdentityDocument(record->toJSONString()), *key);
        return;
    }
    storeRecord(cacheFor(type), record, *key);
}

std::string PXMCacheManager::symbolDetailKey(const std::string& code) { return "PXMCache_SymbolDetail_" + code; }

std::string PXMCacheManager::holdingAndPendingKey(const std::string& code) {
    return "PXMCache_HoldingPending_" + code;
}

void PXMCacheManager::setSymbolDetail(const PXMBaseDTO* record, const std::string& code) {
    if (code.empty()) return;
    storeRecord(cache_, record, symbolDetailKey(code));
}

void PXMCacheManager::setHoldingAndPending(const PXMBaseDTO* record, const std::string& code) {
    if (code.empty()) return;
    storeRecord(userCache_, record, holdingAndPendingKey(code));
}

PXMCacheDictionary& PXMCacheManager::marketSymbolList() {
    return subCache(marketSymbolList_, PXMCacheTypeMarketsSymbolList);
}

PXMCacheDictionary& PXMCacheManager::marketAITrackingList() {
    return subCache(marketAITrackingList_, PXMCacheTypeMarketsStatisticsList);
}

PXMCacheDictionary& PXMCacheManager::marketTradingSignals() {
    return subCache(marketTradingSignals_, PXMCacheTypeMarketsTradeIntelligence);
}

PXMCacheDictionary& PXMCacheManager::subCache(std::unique_ptr<PXMCacheDictionary>& subCache, PXMCacheType type) {
    if (!subCache) subCache = std::make_unique<PXMCacheDictionary>(*keyForType(type), folder_);
    return *subCache;
}

void PXMCacheManager::onSignedInUserChanged(const std::optional<std::string>& userId) {
    const std::optional<std::string> owner = userCache_.objectForKey(kOwnerKey);
    if (userId && owner == userId) return;
    if (!userId || owner) {
        userCache_.removeAllObjects();
        // The tracking rows carry the user's fluctuation subscriptions.
        marketAITrackingList().removeAllCache();
    }
    if (userId) userCache_.setObject(*userId, kOwnerKey);
}

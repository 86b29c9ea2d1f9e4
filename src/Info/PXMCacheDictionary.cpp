/*
 * Keeps each list both in memory and in a named cache, with a stored index of the sub-keys beside
 * the lists. The index is read once on construction and written again whole after a list is stored
 * or removed, so allKeys answers from memory.
 */
#include "Info/PXMCacheDictionary.h"

#include "core/JsonParsing.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t kMemoryCountLimit = 100;
constexpr std::size_t kMemoryCostLimit = 2 * 1024 * 1024;

}  // namespace

// mainKey_ is declared before cache_ and so is ready when the cache's name is built from it; the
// parameter has been moved from by then.
PXMCacheDictionary::PXMCacheDictionary(std::string mainKey, const std::filesystem::path& folder)
    : mainKey_(std::move(mainKey)), cache_("com.kelvaro.dict." + mainKey_, folder) {
    cache_.setCountLimit(kMemoryCountLimit);
    cache_.setCostLimit(kMemoryCostLimit);
    // With no index stored yet this decodes to no texts, and the set starts empty.
    for (std::string& key : decodeTexts(cache_.objectForKey(keysKey()))) cachedKeys_.insert(std::move(key));
}

void PXMCacheDictionary::removeCacheForKey(const std::string& subKey) {
    if (subKey.empty()) return;
    memoryDict_.erase(subKey);
    cache_.removeObjectForKey(fullKeyForSubKey(subKey));
    cachedKeys_.erase(subKey);
    saveKeys();
}

void PXMCacheDictionary::removeAllCache() {
    memoryDict_.clear();
    // This clears the stored index as well, since it lives in the same cache, so no saveKeys call
    // follows.
    cache_.removeAllObjects();
    cachedKeys_.clear();
}

std::vector<std::string> PXMCacheDictionary::allKeys() const { return {cachedKeys_.begin(), cachedKeys_.end()}; }

std::string PXMCacheDictionary::fullKeyForSubKey(const std::string& subKey) const { return mainKey_ + "_" + subKey; }

std::string PXMCacheDictionary::encodeTexts(const std::vector<std::string>& texts) {
    return nlohmann::json(texts).dump();
}

std::vector<std::string> PXMCacheDictionary::decodeTexts(const std::optional<std::string>& stored) {
    std::vector<std::string> texts;
    if (!stored) return texts;
    const auto array = core::parseJson(*stored);
    if (!array || !array->is_array()) return texts;
    for (const auto& element : *array) {
        // An element of another type is skipped alone: ["a", 1, "b"] still gives a and b.
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::vector<std::string> PXMCacheDictionary::storedTexts(const std::string& subKey) {
    return decodeTexts(cache_.objectForKey(fullKeyForSubKey(subKey)));
}

void PXMCacheDictionary::storeTexts(const std::vector<std::string>& texts, const std::string& subKey) {
    cache_.setObject(encodeTexts(texts), fullKeyForSubKey(subKey));
    // The set ignores a sub-key it already holds, so replacing a list leaves a single entry in the
    // index.
    cachedKeys_.insert(subKey);
    saveKeys();
}

std::string PXMCacheDictionary::keysKey() const { return mainKey_ + "_keys"; }

void PXMCacheDictionary::saveKeys() { cache_.setObject(encodeTexts(allKeys()), keysKey()); }

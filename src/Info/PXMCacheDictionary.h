#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "core/KeyValueCache.h"

#include <any>
#include <concepts>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The keyed sub-cache of one typed-cache slot whose list differs by a sub-key
// (a symbol category code, a ranking type). Each list is stored as the JSON
// texts of its records under the slot's key, "_" and the sub-key, in a named
// cache of its own, so that equal sub-keys of two slots never meet; the set of
// sub-keys is stored under the slot's key and "_keys". Lists read or written
// once are kept decoded in memory, so switching between tabs decodes nothing
// again. Main thread only.
class PXMCacheDictionary {
public:
    // Opens the named cache "com.kelvaro.dict." + mainKey in folder and loads
    // the stored set of sub-keys.
    PXMCacheDictionary(std::string mainKey, const std::filesystem::path& folder);
    PXMCacheDictionary(const PXMCacheDictionary&) = delete;
    PXMCacheDictionary& operator=(const PXMCacheDictionary&) = delete;

    // The sub-key's list: nothing for an empty sub-key or when nothing (or an
    // empty list) is stored; texts that give no record are left out, so the
    // list may come back empty, and is then not kept in memory.
    template <std::derived_from<PXMBaseDTO> Record>
    std::optional<std::vector<Record>> cacheForKey(const std::string& subKey) {
        if (subKey.empty()) return std::nullopt;
        if (const auto kept = memoryDict_.find(subKey); kept != memoryDict_.end()) {
            if (const auto* list = std::any_cast<std::vector<Record>>(&kept->second)) return *list;
        }
        const std::vector<std::string> texts = storedTexts(subKey);
        if (texts.empty()) return std::nullopt;
        std::vector<Record> records = PXMBaseDTO::modelArrayWithJSONStrings<Record>(texts);
        if (!records.empty()) memoryDict_[subKey] = records;
        return records;
    }

    // Replaces the sub-key's list; an empty list removes it. An empty sub-key does nothing.
    template <std::derived_from<PXMBaseDTO> Record>
    void setCache(const std::vector<Record>& list, const std::string& subKey) {
        if (subKey.empty()) return;
        if (list.empty()) {
            removeCacheForKey(subKey);
            return;
        }
        memoryDict_[subKey] = list;
        std::vector<std::string> texts;
        for (const Record& record : list) texts.push_back(record.toJSONString());
        storeTexts(texts, subKey);
    }

    void removeCacheForKey(const std::string& subKey);
    // Forgets every list, in memory and stored, and the set of sub-keys.
    void removeAllCache();
    // The sub-keys that have a stored list, in no particular order.
    std::vector<std::string> allKeys() const;
    std::string fullKeyForSubKey(const std::string& subKey) const;
    const std::string& mainKey() const { return mainKey_; }

    // How a list of JSON texts is stored: one JSON array of texts.
    static std::string encodeTexts(const std::vector<std::string>& texts);
    // The texts of a stored array; none for nothing stored or a value that is
    // no array, and elements that are no texts are left out.
    static std::vector<std::string> decodeTexts(const std::optional<std::string>& stored);

private:
    std::vector<std::string> storedTexts(const std::string& subKey);
    void storeTexts(const std::vector<std::string>& texts, const std::string& subKey);
    std::string keysKey() const;
    void saveKeys();

    std::string mainKey_;
    core::KeyValueCache cache_;
    // Sub-key to the decoded list, a std::vector of the records' class.
    std::map<std::string, std::any> memoryDict_;
    std::set<std::string> cachedKeys_;
};

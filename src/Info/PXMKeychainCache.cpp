#include "Info/PXMKeychainCache.h"

#include "Info/KeyChainManager.h"
#include "core/JsonParsing.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOwnerField = "owner";
constexpr const char* kEntriesField = "entries";
constexpr const char* kValueField = "value";

// The stored object of an item, when it is one and belongs to ownerId.
std::optional<Json> ownedItem(const std::string& name, const std::optional<std::string>& ownerId) {
    if (!ownerId) return std::nullopt;
    const auto text = KeyChainManager::load(name);
    if (!text) return std::nullopt;
    auto item = core::parseOrderedJson(*text);
    if (!item || !item->is_object()) return std::nullopt;
    const auto owner = item->find(kOwnerField);
    if (owner == item->end() || !owner->is_string() || owner->get<std::string>() != *ownerId) return std::nullopt;
    return item;
}

}  // namespace

PXMKeychainCache::PXMKeychainCache(std::string name, std::optional<std::string> ownerId, std::size_t costLimit)
    : name_(std::move(name)), ownerId_(std::move(ownerId)), costLimit_(costLimit) {
    if (ownerId_ && ownerId_->empty()) ownerId_.reset();
    load();
}

void PXMKeychainCache::load() {
    entries_.clear();
    const auto item = ownedItem(name_, ownerId_);
    if (!item) return;
    const auto list = item->find(kEntriesField);
    if (list == item->end() || !list->is_array()) return;
    for (const Json& entry : *list) {
        if (entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_string()) {
            entries_.emplace_back(entry[0].get<std::string>(), entry[1].get<std::string>());
        }
    }
}

void PXMKeychainCache::save() const {
    if (!ownerId_) return;
    if (entries_.empty()) {
        KeyChainManager::deleteItem(name_);
        return;
    }
    Json list = Json::array();
    for (const auto& [key, value] : entries_) list.push_back(Json::array({key, value}));
    KeyChainManager::save(name_, Json{{kOwnerField, *ownerId_}, {kEntriesField, std::move(list)}}.dump());
}

std::optional<std::string> PXMKeychainCache::objectForKey(const std::string& key) {
    load();
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&key](const auto& each) {
        return each.first == key;
    });
    if (found == entries_.end()) return std::nullopt;
    auto entry = std::move(*found);
    entries_.erase(found);
    entries_.push_back(std::move(entry));
    save();
    return entries_.back().second;
}

void PXMKeychainCache::setObject(const std::string& value, const std::string& key) {
    if (!ownerId_) return;
    load();
    std::erase_if(entries_, [&key](const auto& each) { return each.first == key; });
    entries_.emplace_back(key, value);
    while (totalCost() > costLimit_ && !entries_.empty()) entries_.erase(entries_.begin());
    save();
}

void PXMKeychainCache::removeObjectForKey(const std::string& key) {
    load();
    const auto removed = std::erase_if(entries_, [&key](const auto& each) { return each.first == key; });
    if (removed > 0) save();
}

std::size_t PXMKeychainCache::totalCost() const {
    std::size_t cost = 0;
    for (const auto& [key, value] : entries_) cost += key.size() + value.size();
    return cost;
}

std::vector<std::string> PXMKeychainCache::keys() const {
    std::vector<std::string> list;
    for (const auto& entry : entries_) list.push_back(entry.first);
    return list;
}

std::optional<std::string> PXMKeychainCache::userValue(const std::string& name,
                                                       const std::optional<std::string>& ownerId) {
    const auto item = ownedItem(name, ownerId);
    if (!item) return std::nullopt;
    const auto value = item->find(kValueField);
    if (value == item->end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void PXMKeychainCache::setUserValue(const std::string& name, const std::optional<std::string>& ownerId,
                                    const std::optional<std::string>& value) {
    if (!ownerId || ownerId->empty()) return;
    if (!value) {
        KeyChainManager::deleteItem(name);
        return;
    }
    KeyChainManager::save(name, Json{{kOwnerField, *ownerId}, {kValueField, *value}}.dump());
}

void PXMKeychainCache::onSignedInUserChanged(const std::optional<std::string>& userId) {
    for (const char* name : kUserItems) {
        if (!KeyChainManager::load(name)) continue;
        if (!ownedItem(name, userId)) KeyChainManager::deleteItem(name);
    }
}

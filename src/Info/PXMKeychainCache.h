#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A small key-value store kept whole in one keychain item, for what must stay
// protected on the device (the deposit report drafts). It belongs to one
// signed-in user: opened for another user, or for nobody, it holds nothing,
// and a change of user removes every such store (onSignedInUserChanged).
//
// Every read and write starts from what the keychain holds now, so that two
// stores of the same name (a report screen's and another's) never undo each
// other's writes, and a removal reaches an entry written after this store
// was opened.
//
// The store holds at most costLimit bytes (keys and values together); a write
// that passes it drops the entries used least recently until it fits. A read
// counts as a use. Main thread only.
class PXMKeychainCache {
public:
    static constexpr std::size_t kDefaultCostLimit = 102400;
    // Every keychain item that belongs to the signed-in user: the two draft
    // stores and the last payer of a bank transfer.
    static constexpr const char* kRemitDraftStore = "RemitInfo";
    static constexpr const char* kUSDTDraftStore = "USDTRemitInfo";
    static constexpr const char* kRemitPayerNameKey = "kRemitInfoUserNameChacheKey";
    static constexpr const char* kRemitPayerCardNumberKey = "kRemitInfoCardNumberChacheKey";
    static constexpr std::array<const char*, 4> kUserItems = {kRemitDraftStore, kUSDTDraftStore, kRemitPayerNameKey,
                                                               kRemitPayerCardNumberKey};

    // ownerId: the signed-in user's id; none makes a store that keeps nothing.
    PXMKeychainCache(std::string name, std::optional<std::string> ownerId,
                     std::size_t costLimit = kDefaultCostLimit);

    std::optional<std::string> objectForKey(const std::string& key);
    void setObject(const std::string& value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    // Bytes of keys and values held.
    std::size_t totalCost() const;
    // Keys from the least to the most recently used.
    std::vector<std::string> keys() const;

    // A single text of the user under name (the last payer's fields).
    static std::optional<std::string> userValue(const std::string& name, const std::optional<std::string>& ownerId);
    // None removes the item.
    static void setUserValue(const std::string& name, const std::optional<std::string>& ownerId,
                             const std::optional<std::string>& value);
    // Removes every item of kUserItems that belongs to anyone but userId
    // (every one when nobody is signed in).
    static void onSignedInUserChanged(const std::optional<std::string>& userId);

private:
    void load();
    void save() const;

    std::string name_;
    std::optional<std::string> ownerId_;
    std::size_t costLimit_;
    // Least recently used first.
    std::vector<std::pair<std::string, std::string>> entries_;
};

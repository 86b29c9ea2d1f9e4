/*
 * Translates alert values to key strings and back through three tables indexed by the enum values.
 * Going out, a value past the table gives no key; coming in, an unknown key falls back to a fixed
 * value, so a round trip need not return what went in.
 */
#include "Business/Quotation/Manager/PXMMarketWarningManager.h"

#include <array>

namespace {

// Position is the enum value, so reordering entries changes what stored keys mean.
constexpr std::array<const char*, 3> kRemindKeys = {"ONLY_ONCE", "DAY_ONCE", "EVERY_ONCE"};
constexpr std::array<const char*, 2> kCompareKeys = {"GE", "LE"};
constexpr std::array<const char*, 2> kDirectionKeys = {"SELL", "BUY"};

template <std::size_t N>
std::optional<std::string> warningKeyAt(const std::array<const char*, N>& keys, uint64_t value) {
    // With two keys, 1 passes and 2 gives nullopt.
    if (value >= N) return std::nullopt;
    return std::string(keys[value]);
}

}  // namespace

std::optional<std::string> PXMMarketWarningManager::keyStringWithRemindType(uint64_t type) {
    return warningKeyAt(kRemindKeys, type);
}

std::optional<std::string> PXMMarketWarningManager::keyStringWithCompareType(uint64_t type) {
    return warningKeyAt(kCompareKeys, type);
}

std::optional<std::string> PXMMarketWarningManager::keyStringWithDirectionType(uint64_t type) {
    return warningKeyAt(kDirectionKeys, type);
}

uint64_t PXMMarketWarningManager::remindTypeWithKeyString(const std::optional<std::string>& key) {
    for (uint64_t value = 0; value < kRemindKeys.size(); ++value) {
        if (key == kRemindKeys[value]) return value;
    }
    return PXMMarketWarningRemindTypeOnlyOnce;
}

uint64_t PXMMarketWarningManager::compareTypeWithKeyString(const std::optional<std::string>& key) {
    // Only "GE" is tested; "ge", an empty string or no key all give LE.
    return key == kCompareKeys[0] ? PXMMarketWarningCompareTypeGE : PXMMarketWarningCompareTypeLE;
}

uint64_t PXMMarketWarningManager::directionTypeWithKeyString(const std::optional<std::string>& key) {
    return key == kDirectionKeys[0] ? PXMMarketWarningDirectionTypeSell : PXMMarketWarningDirectionTypeBuy;
}

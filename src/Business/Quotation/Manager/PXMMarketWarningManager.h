#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A price alert's repetition, condition and watched side, as the screens use
// them; they travel and are stored as key strings. The side numbering is the
// reverse of an order's: 0 watches the bid ("SELL"), 1 the ask ("BUY").
enum PXMMarketWarningRemindType : uint64_t {
    PXMMarketWarningRemindTypeOnlyOnce = 0,   // "ONLY_ONCE"
    PXMMarketWarningRemindTypeDayOnce = 1,    // "DAY_ONCE"
    PXMMarketWarningRemindTypeEveryOnce = 2,  // "EVERY_ONCE"
};
enum PXMMarketWarningCompareType : uint64_t {
    PXMMarketWarningCompareTypeGE = 0,  // "GE": at or above the trigger price
    PXMMarketWarningCompareTypeLE = 1,  // "LE": at or below it
};
enum PXMMarketWarningDirectionType : uint64_t {
    PXMMarketWarningDirectionTypeSell = 0,  // "SELL": watches the bid
    PXMMarketWarningDirectionTypeBuy = 1,   // "BUY": watches the ask
};

// Converts the alert enumerations to their key strings and back. Keys are
// compared exactly (case counts); a key that is not known, or none, reads as
// "ONLY_ONCE", "LE" or "BUY". A value outside the tables has no key.
class PXMMarketWarningManager {
public:
    PXMMarketWarningManager() = delete;

    static std::optional<std::string> keyStringWithRemindType(uint64_t type);
    static std::optional<std::string> keyStringWithCompareType(uint64_t type);
    static std::optional<std::string> keyStringWithDirectionType(uint64_t type);

    static uint64_t remindTypeWithKeyString(const std::optional<std::string>& key);
    static uint64_t compareTypeWithKeyString(const std::optional<std::string>& key);
    static uint64_t directionTypeWithKeyString(const std::optional<std::string>& key);
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One MetaTrader trading account the broker holds for the user, as the
// account list answers it. Every JSON key is the field's own name.
struct PXMMetaTraderAccountModel : PXMBaseDTO {
    static constexpr const char* kAccountTypeLive = "LIVE";
    static constexpr const char* kAccountTypeDemo = "DEMO";

    // Sent as "accountId" with every trade request; an account without one
    // cannot be used.
    std::string accountId;
    // "LIVE" or "DEMO".
    std::string accountType;
    // The MetaTrader 5 account number shown to the user.
    std::string mtId;
    // The trading group whose quotes the feed follows.
    std::string groupId;
    // A live account applied for and still being reviewed: not usable yet.
    bool underReview = false;
    bool expired = false;
    // An expired demo account may be opened again.
    bool canReset = false;
    // Milliseconds left before the account expires.
    int64_t timeLeftBeforeExpire = 0;
    // 100 means 1:100.
    int64_t leverage = 0;
    int64_t groupLeverage = 0;
    // A non-empty label marks the user as trusted.
    std::string tag;
    // Whether sell orders on share symbols are allowed; absent means allowed.
    std::optional<bool> stockSellSwitch;

    // The type is exactly "DEMO": an account without a type is no demo account.
    bool isDemoAccount() const { return accountType == kAccountTypeDemo; }
    bool isDemoExpiredAccount() const { return isDemoAccount() && expired; }
    // Has an id and is not under review.
    bool isUsable() const { return !accountId.empty() && !underReview; }

    void describeFields(Fields& fields) override;
};

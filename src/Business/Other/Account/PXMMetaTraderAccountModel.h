#pragma once

#include <string>

// One trading account the broker holds for the user.
struct PXMMetaTraderAccountModel {
    std::string accountId;
    // The quote group the account's prices come from.
    std::string groupId;
    // Waiting for the broker's review: not yet usable.
    bool underReview = false;
    // "LIVE" or "DEMO", by where the service holds it.
    std::string accountType;

    // Has an id and is not under review.
    bool isUsable() const { return !accountId.empty() && !underReview; }
};

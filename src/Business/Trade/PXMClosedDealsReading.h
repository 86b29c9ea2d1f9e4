#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the signed-in user has read of the current trading account's closed
// deals: the newest deal opened, and the newest deal the closed-deal list
// showed while the user looked at it. Kept in the user defaults across
// launches and sign-ins, apart for every user and account, so that one
// user's reading never marks or clears another's, and raised only, never
// lowered. Nothing is found while the user's id or a usable account is not
// known yet.
class PXMClosedDealsReading {
public:
    static constexpr const char* kClosedDealsReadingKey = "kClosedDealsReadingKey";

    // The reading of the signed-in user and the current account, as stored.
    static std::optional<PXMClosedDealsReading> current();

    int64_t lastReadId() const { return lastReadId_; }
    int64_t seenDealId() const { return seenDealId_; }
    // The newest of both: deals up to it have been read.
    int64_t readUpTo() const;
    void raiseLastReadId(int64_t dealId);
    void raiseSeenDealId(int64_t dealId);

private:
    explicit PXMClosedDealsReading(std::string key);
    void store() const;

    std::string key_;
    int64_t lastReadId_ = 0;
    int64_t seenDealId_ = 0;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One market analysis item: a short, dated opinion on one symbol with its
// direction, like and view counters, and whether the signed-in user
// subscribes to analysis of that symbol. Every key is the field's name.
struct PXMMarketAssessDTO : PXMBaseDTO {
    static constexpr const char* kSubscribed = "ENABLE";
    static constexpr const char* kNotSubscribed = "DISABLE";
    static constexpr const char* kBullish = "UP";

    std::optional<std::string> catalog;
    std::optional<std::string> content;
    // Milliseconds since 1970, as a text.
    std::optional<std::string> createTime;
    std::optional<std::string> extraContent;
    std::optional<std::string> extraImages;
    // The symbol code: the row's title and the subscription's key.
    std::optional<std::string> name;
    std::optional<std::string> predictDirection;
    std::optional<std::string> baseAnalysis;
    std::optional<std::string> jumpURL;
    int64_t id = 0;
    int64_t pageviews = 0;
    int64_t support = 0;
    bool supportFlag = false;
    std::optional<std::string> subscribeStatus;

    // Exactly "ENABLE", case and all.
    bool u_subscribeStatus() const { return subscribeStatus == kSubscribed; }
    // createTime as milliseconds: nothing unless the whole text is a finite number.
    std::optional<double> u_createTimeMs() const;
    // Exactly "UP"; anything else is bearish.
    bool isBullish() const { return predictDirection == kBullish; }

    void describeFields(Fields& fields) override;
};

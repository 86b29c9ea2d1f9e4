#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The user's progress towards master status in one week or month, or a
// past period with its final rank: four conditions, each the period's value
// beside what is still needed (0 or less: met): closed orders, lots, profit
// rate (percentage points) and profit (in the account currency). Lots and
// rates are read into their shortest decimal text ("2.500" is 2.5, a missing
// one "0"); the two profits stay exactly as received. All decimal texts.
struct PXMMasterRecordDTO : PXMBaseDTO {
    std::optional<std::string> endTime;
    std::optional<std::string> profitRate;
    std::optional<std::string> startTime;
    std::optional<std::string> profitLoss;
    std::optional<std::string> surplusProfitLoss;
    std::optional<std::string> surplusProfitRate;
    std::optional<std::string> surplusVolume;
    std::optional<std::string> volume;
    int64_t closeCount = 0;
    int64_t finalRanking = 0;
    int64_t surplusCloseCount = 0;

    // A time of milliseconds since 1970 in text (fractions kept, a missing or
    // unreadable one 0) as a date of the pattern, in the device's time zone.
    static std::string dateText(const std::optional<std::string>& milliseconds, const std::string& pattern);

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

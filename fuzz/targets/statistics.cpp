// The trading statistics answer into its record, with the ranking entry it
// nests, and the profitable share the statistics page shows from it.
#include "Business/User/Statistics/PXMStatisticsDTO.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

bool isWholeNumberText(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void checkStatistics(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (!record) return;
    // The written fields read back as the same fields.
    const auto again = PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(record->toJSONObject());
    FUZZ_CHECK(again && again->toJSONObject() == record->toJSONObject());
    // A ranking record exactly when the entry came as an object.
    const bool entry = json.contains("profitRankingInfo") && json["profitRankingInfo"].is_object();
    FUZZ_CHECK(record->u_profitRankingInfo().has_value() == entry);
    // The share is a whole percent; "0" without trades; never above 100 when
    // the profitable trades are at most all trades and neither is negative.
    const std::string share = record->u_profitShareText();
    const bool counted = record->profitTradeCount && record->tradeCount &&
                         plainDecimalValue(*record->profitTradeCount) && plainDecimalValue(*record->tradeCount);
    if (decimalOrZero(record->tradeCount.value_or("")).isZero()) FUZZ_CHECK(share == "0");
    if (counted && compareDecimalOrZero(*record->profitTradeCount, "0") >= 0 &&
        compareDecimalOrZero(*record->tradeCount, "0") > 0 &&
        compareDecimalOrZero(*record->profitTradeCount, *record->tradeCount) <= 0) {
        FUZZ_CHECK(isWholeNumberText(share) && compareDecimalOrZero(share, "100") <= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkStatistics(*json);
    return 0;
}

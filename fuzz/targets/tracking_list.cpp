// A tracking list (or a page of sharp moves) into its records, and what the
// rows read from them: the prices, the direction, the trend points and the
// change text.
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

bool isShownPrice(const std::optional<std::string>& price) {
    return price && (*price == "0" || trimmedDecimalText(*price) == *price);
}

void checkRow(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMTrackingListDTO>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (!record) return;
    FUZZ_CHECK(roundTrips(*record));
    // Prices are decimal texts without trailing zeros, or "0".
    FUZZ_CHECK(isShownPrice(record->bidPrice) && isShownPrice(record->askPrice) && isShownPrice(record->preClose));
    // A rise only by exactly "UP".
    const bool up = json.contains("direction") && json["direction"].is_string() &&
                    json["direction"].get<std::string>() == "UP";
    FUZZ_CHECK(record->u_direction == up);
    // One trend point per object of the list, none without a list.
    std::size_t points = 0;
    if (json.contains("diagramList") && json["diagramList"].is_array()) {
        for (const auto& point : json["diagramList"]) points += point.is_object() ? 1 : 0;
    }
    FUZZ_CHECK(record->u_diagramList.size() == points);
    // The change is "" without a value, else two decimals and "%".
    const std::string change = record->u_changeText();
    if (!record->volatilityPercent) {
        FUZZ_CHECK(change.empty());
    } else {
        FUZZ_CHECK(change.size() >= 5 && change.back() == '%' && change[change.size() - 4] == '.');
        FUZZ_CHECK(isPlainDecimalText(change.substr(0, change.size() - 1)));
    }
    // Read back from its cached text, the row shows the same.
    const auto again = PXMBaseDTO::modelWithJSONString<PXMTrackingListDTO>(record->toJSONString());
    FUZZ_CHECK(again && again->u_direction == record->u_direction && again->bidPrice == record->bidPrice &&
               again->u_diagramList.size() == record->u_diagramList.size() &&
               again->u_changeText() == change && again->subscribeStatus == record->subscribeStatus);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMTrackingListDTO>(*json, checkRow);
    return 0;
}

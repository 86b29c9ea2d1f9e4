// A page of market analysis items into their records, and what the rows
// read from them: the subscription, the direction and the time.
#include "Business/Home/DTO/PXMMarketAssessDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

bool sentExactly(const Json& json, const char* key, const char* text) {
    return json.contains(key) && json[key].is_string() && json[key].get<std::string>() == text;
}

void checkItem(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMMarketAssessDTO>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (!record) return;
    FUZZ_CHECK(roundTrips(*record));
    // Subscribed only by exactly "ENABLE", bullish only by exactly "UP".
    FUZZ_CHECK(record->u_subscribeStatus() == sentExactly(json, "subscribeStatus", "ENABLE"));
    FUZZ_CHECK(record->isBullish() == sentExactly(json, "predictDirection", "UP"));
    // A time comes only from a whole text that is a finite number.
    if (const auto ms = record->u_createTimeMs()) {
        FUZZ_CHECK(std::isfinite(*ms));
        FUZZ_CHECK(record->createTime && !record->createTime->empty());
    }
    // Written back and read again, the item reads the same to the rows.
    const auto again = PXMBaseDTO::modelWithJSON<PXMMarketAssessDTO>(record->toJSONObject());
    FUZZ_CHECK(again && again->u_subscribeStatus() == record->u_subscribeStatus() &&
               again->isBullish() == record->isBullish() && again->u_createTimeMs() == record->u_createTimeMs() &&
               again->supportFlag == record->supportFlag && again->support == record->support);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMMarketAssessDTO>(*json, checkItem);
    return 0;
}

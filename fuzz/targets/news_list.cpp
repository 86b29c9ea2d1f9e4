// The news categories and a page of news items into their records, and
// the row kind each item gets.
#include "Business/Home/DTO/PXMHeadlinesDTO.h"
#include "Business/Quotation/Model/PXMCategoryDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

void checkItem(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMHeadlinesDTO>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (!record) return;
    FUZZ_CHECK(roundTrips(*record));
    // An image row exactly when a non-empty thumbnail text was sent; the banner plays no part.
    const bool thumbnail = json.contains("thumbnail") && json["thumbnail"].is_string() &&
                           !json["thumbnail"].get<std::string>().empty();
    if (json.contains("thumbnail") && (json["thumbnail"].is_string() || json["thumbnail"].is_null())) {
        FUZZ_CHECK(record->hasThumbnail() == thumbnail);
    }
    const auto again = PXMBaseDTO::modelWithJSON<PXMHeadlinesDTO>(record->toJSONObject());
    FUZZ_CHECK(again && again->hasThumbnail() == record->hasThumbnail() && again->support == record->support &&
               again->supportFlag == record->supportFlag && again->id == record->id);
    const auto category = PXMBaseDTO::modelWithJSON<PXMCategoryDTO>(json);
    FUZZ_CHECK(category && roundTrips(*category));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMHeadlinesDTO>(*json, checkItem);
    return 0;
}

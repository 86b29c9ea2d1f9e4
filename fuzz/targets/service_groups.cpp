// The service desk's channel list into PXMServiceDTO and the community
// groups into PXMGroupListDTO.
#include "Business/User/Group/DTO/PXMGroupListDTO.h"
#include "Business/User/Service/DTO/PXMServiceDTO.h"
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

// The key lookups after the record check rely on json being an object: any other value must give
// no record and returns early.
void checkChannel(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMServiceDTO>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (!record) return;
    FUZZ_CHECK(roundTrips(*record));
    // The number comes from the kind's exact text alone, never from a "u_type" sent along.
    const auto& table = PXMServiceDTO::serviceTypeDic();
    // The order matters: contains comes first because operator[] on a const json needs the key to
    // exist, and is_string comes before get, which throws on other types.
    const bool knownKind = json.contains("contactType") && json["contactType"].is_string() &&
                           table.contains(json["contactType"].get<std::string>());
    const int64_t expected = knownKind ? table.at(json["contactType"].get<std::string>()) : 0;
    // A number, boolean, array or object under contactType is left out here and meets only the
    // range and reread checks below. An absent or null kind must give 0, even with "u_type": 3
    // beside it.
    if (!json.contains("contactType") || json["contactType"].is_string() || json["contactType"].is_null()) {
        FUZZ_CHECK(record->u_type() == expected);
    }
    FUZZ_CHECK(record->u_type() >= 0 && record->u_type() <= PXMServiceDTO::kTypeAgent);
    const auto again = PXMBaseDTO::modelWithJSON<PXMServiceDTO>(record->toJSONObject());
    FUZZ_CHECK(again && again->u_type() == record->u_type());
}

void checkGroup(const Json& json) {
    const auto group = PXMBaseDTO::modelWithJSON<PXMGroupListDTO>(json);
    FUZZ_CHECK(group.has_value() == json.is_object());
    if (!group) return;
    FUZZ_CHECK(roundTrips(*group));
    FUZZ_CHECK(group->u_status() == (group->status == std::string(PXMGroupListDTO::kStatusJoined)));
    // A reward only for a plain decimal above zero, compared as a decimal.
    const std::string reward = group->rewardCashback.value_or("");
    // Only the presence of value is used; the amount comes from the comparison. So "0.5" is a
    // reward, while "0.00" equals zero and is none.
    const auto value = plainDecimalValue(reward);
    FUZZ_CHECK(group->hasReward() == (value && compareDecimalOrZero(reward, "0") > 0));
    const auto again = PXMBaseDTO::modelWithJSON<PXMGroupListDTO>(group->toJSONObject());
    FUZZ_CHECK(again && again->u_status() == group->u_status() && again->hasReward() == group->hasReward() &&
               again->associationId == group->associationId);
}

}  // namespace

// One parsed document goes through both record types, and neither check uses the other's result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMServiceDTO>(*json, checkChannel);
    checkRecordPage<PXMGroupListDTO>(*json, checkGroup);
    return 0;
}

// The referral programme's answers into their records: the inviter summary,
// the binding, the invitees' progress, the month's summary and invitees, the
// reward history and a month's payments.
#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryRewardFlowDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A record comes exactly from a JSON object, and round-trips.
template <class Record>
void checkInviteRecord(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<Record>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (record) FUZZ_CHECK(roundTrips(*record));
}

void checkInviteAnswer(const Json& json) {
    checkInviteRecord<PXMEnticerDataDTO>(json);
    checkInviteRecord<PXMEnticeBindInfoDTO>(json);
    checkInviteRecord<PXMEnticerDataMonthDTO>(json);
    checkRecordPage<PXMEnticeeListDTO>(json, checkInviteRecord<PXMEnticeeListDTO>);
    checkRecordPage<PXMEnticeCashHistoryRewardFlowDTO>(json, checkInviteRecord<PXMEnticeCashHistoryRewardFlowDTO>);
    checkRecordPage<PXMEnticeCashHistoryDTO>(json, checkInviteRecord<PXMEnticeCashHistoryDTO>);
    // A month of the history is folded and has no payments until the device
    // loads them, whatever the server sent under those names.
    if (const auto month = PXMBaseDTO::modelWithJSON<PXMEnticeCashHistoryDTO>(json)) {
        FUZZ_CHECK(!month->u_unfold);
        FUZZ_CHECK(!month->u_flows.has_value());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkInviteAnswer(*json);
    return 0;
}

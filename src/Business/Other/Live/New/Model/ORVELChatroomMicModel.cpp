/*
 * Binds a microphone event's fields by name and turns its status text into a number that callers
 * can switch on.
 */
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"

#include <array>

unsigned ORVELChatroomMicModel::u_status() const {
    static constexpr std::array<const char*, 7> kMicStatuses = {"ACCEPT", "REQUEST", "CANCEL", "END",
                                                                "REJECT", "CLOSE_MIC", "OPEN_MIC"};
    for (std::size_t index = 0; index < kMicStatuses.size(); ++index) {
        // An absent status equals no entry and ends at 0; "CANCEL" at index 2 gives 3.
        if (status == kMicStatuses[index]) return static_cast<unsigned>(index + 1);
    }
    return 0;
}

void ORVELChatroomMicModel::describeFields(Fields& fields) {
    fields("micRecordId", micRecordId);
    fields("fromUserId", fromUserId);
    fields("toUserId", toUserId);
    fields("timestamp", timestamp);
    fields("status", status);
}

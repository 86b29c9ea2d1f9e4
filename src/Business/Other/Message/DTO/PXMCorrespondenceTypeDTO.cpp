#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"

#include "Request/PXMResponseResult.h"

#include <algorithm>

int64_t PXMCorrespondenceTypeDTO::noticeUnreadCountFromResponse(const PXMResponseResult& response) {
    const auto* data = response.rawData();
    if (!response.isSuccess() || !data || !data->is_string()) return 0;
    const auto& text = data->get_ref<const std::string&>();
    constexpr std::size_t kLongestCount = 18;
    if (text.empty() || text.size() > kLongestCount) return 0;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return std::stoll(text);
}

void PXMCorrespondenceTypeDTO::describeFields(Fields& fields) {
    fields("typeCode", typeCode);
    fields("typeDesc", typeDesc);
    fields("icon", icon);
    fields("latestMessageContent", latestMessageContent);
    fields("unreadCount", unreadCount);
    fields("time", time);
    fields("switchStatus", switchStatus);
}

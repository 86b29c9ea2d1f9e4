#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"

#include <array>
#include <utility>

int64_t PXMCouponsDTO::statusTypeOf(const std::string& status) {
    static constexpr std::array<std::pair<const char*, int64_t>, 8> kStatuses{{
        {"INIT", kStatusInit},
        {"CAN_RECEIVE", kStatusCanReceive},
        {"RECEIVED", kStatusReceived},
        {"TIMEOUT", kStatusTimeout},
        {"INCOMPLETE", kStatusIncomplete},
        {"LOSS_PROTECTION_CAN_RECEIVE", kStatusLossProtectionCanReceive},
        {"TO_USE", kStatusToUse},
        {"USED", kStatusUsed},
    }};
    for (const auto& [text, type] : kStatuses) {
        if (status == text) return type;
    }
    return 0;
}

void PXMCouponsDTO::describeFields(Fields& fields) {
    fields("id", redPackageId);
    fields("name", name);
    fields("rewardMoney", rewardMoney);
    fields("receiveMoney", receiveMoney);
    fields("status", status);
}

void PXMCouponsDTO::didFinishDecoding() { statusType = statusTypeOf(status); }

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"

#include "Info/BundleEx.h"

#include <array>

namespace {

struct PXMCouponStatusRow {
    const char* status;
    int64_t type;
    bool enabled;
    const char* titleKey;
};

constexpr std::array<PXMCouponStatusRow, 8> kCouponStatusRows{{
    {"INIT", PXMCouponsDTO::kStatusInit, true, "Coupons_Status_Init"},
    {"CAN_RECEIVE", PXMCouponsDTO::kStatusCanReceive, true, "Coupons_Status_Receive"},
    {"RECEIVED", PXMCouponsDTO::kStatusReceived, false, "Coupons_Status_Received"},
    {"TIMEOUT", PXMCouponsDTO::kStatusTimeout, false, "Coupons_Status_Timeout"},
    {"INCOMPLETE", PXMCouponsDTO::kStatusIncomplete, false, "Deposit_H5_Undone"},
    {"LOSS_PROTECTION_CAN_RECEIVE", PXMCouponsDTO::kStatusLossProtectionCanReceive, true, "Coupons_Status_Receive"},
    {"TO_USE", PXMCouponsDTO::kStatusToUse, true, "Vouchers_Use"},
    {"USED", PXMCouponsDTO::kStatusUsed, false, "Used"},
}};

const PXMCouponStatusRow* couponStatusRow(const std::string& status) {
    for (const PXMCouponStatusRow& row : kCouponStatusRows) {
        if (status == row.status) return &row;
    }
    return nullptr;
}

}  // namespace

int64_t PXMCouponsDTO::statusTypeOf(const std::string& status) {
    const PXMCouponStatusRow* row = couponStatusRow(status);
    return row ? row->type : 0;
}

bool PXMCouponsDTO::u_isEnabled() const {
    const PXMCouponStatusRow* row = couponStatusRow(status);
    return row && row->enabled;
}

std::string PXMCouponsDTO::u_titleForStatus() const {
    const PXMCouponStatusRow* row = couponStatusRow(status);
    return row ? BundleEx::localized(row->titleKey) : std::string();
}

std::string PXMCouponsDTO::u_receiveTypeDesc() const {
    if (receiveType == "CASH_BONUS" || receiveType == "DEMO_ACCOUNT_BONUS") return BundleEx::localized("Ranking_Bonus");
    if (receiveType == "CASH_BACK") return BundleEx::localized("Bonus_CashBack_Title");
    if (receiveType == "COUPON") return BundleEx::localized("Me_Coupons");
    return "";
}

std::string PXMCouponsDTO::u_conditionText() const {
    std::string text;
    text.reserve(conditionDescribe.size());
    for (std::size_t at = 0; at < conditionDescribe.size(); ++at) {
        if (conditionDescribe[at] == '\\' && at + 1 < conditionDescribe.size() && conditionDescribe[at + 1] == 'n') {
            text += '\n';
            ++at;
        } else {
            text += conditionDescribe[at];
        }
    }
    return text;
}

bool PXMCouponsDTO::isClaimable() const {
    const int64_t type = statusType();
    return type == kStatusCanReceive || type == kStatusLossProtectionCanReceive;
}

bool PXMCouponsDTO::opensAction() const {
    const int64_t type = statusType();
    return type == kStatusInit || type == kStatusToUse;
}

void PXMCouponsDTO::describeFields(Fields& fields) {
    fields("redPackageId", "id", redPackageId);
    fields("name", name);
    fields("status", status);
    fields("rewardMoney", rewardMoney);
    fields("receiveType", receiveType);
    fields("applicableUserType", applicableUserType);
    fields("conditionDescribe", conditionDescribe);
    fields("expireTime", expireTime);
    fields("expireDesc", expireDesc);
    fields("receiveTime", receiveTime);
    fields("useTime", useTime);
    fields("actionAddress", actionAddress);
    fields("actionType", actionType);
    fields("redPackageType", redPackageType);
    fields("receiveMoney", receiveMoney);
    fields("markType", markType);
}

#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"

void PXMCouponsForTradeDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("rewardMoney", rewardMoney);
    fields("name", name);
    fields("expireTime", expireTime);
    fields("mark", mark);
}

void PXMCouponsForTradeDTO::didFinishDecoding() { u_mark = PXMTradeMarkDTO::fromMark(mark); }

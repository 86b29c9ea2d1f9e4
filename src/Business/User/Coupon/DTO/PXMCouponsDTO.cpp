#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"

void PXMCouponsDTO::describeFields(Fields& fields) {
    fields("receiveMoney", receiveMoney);
    fields("statusType", statusType);
}

#include "Business/Other/Quel/DTO/PXMRechargeHistoryDTO.h"

void PXMRechargeHistoryDTO::describeFields(Fields& fields) {
    fields("orderTime", orderTime);
    fields("orderMoney", orderMoney);
    fields("orderStatus", orderStatus);
    fields("orderStatusName", orderStatusName);
    fields("payChannel", payChannel);
    fields("orderNo", orderNo);
    fields("channelName", channelName);
}

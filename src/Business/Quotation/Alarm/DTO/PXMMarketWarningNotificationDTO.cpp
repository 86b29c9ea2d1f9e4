#include "Business/Quotation/Alarm/DTO/PXMMarketWarningNotificationDTO.h"

void PXMMarketWarningNotificationDTO::describeFields(Fields& fields) {
    fields("symbolCode", symbolCode);
    fields("bidPrice", bidPrice);
    fields("askPrice", askPrice);
    fields("direction", direction);
    fields("compareOperator", compareOperator);
    fields("price", price);
    fields("time", time);
}

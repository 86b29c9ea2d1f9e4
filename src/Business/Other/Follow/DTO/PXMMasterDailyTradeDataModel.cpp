#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"

#include "Extension/NSString+Decimal.h"

bool PXMMasterDailyTradeDataModel::isUsable() const {
    return time && profit && profitPercent && isPlainDecimalText(*profit) && isPlainDecimalText(*profitPercent);
}

void PXMMasterDailyTradeDataModel::describeFields(Fields& fields) {
    fields("profit", profit);
    fields("profitPercent", profitPercent);
    fields("time", time);
}

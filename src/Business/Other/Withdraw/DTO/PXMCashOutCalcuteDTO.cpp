/*
 * Pairs each value of the withdrawal quote with its key in the record. The amounts stay text, and
 * nothing is computed or checked here.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"

void PXMCashOutCalcuteDTO::describeFields(Fields& fields) {
    fields("cardBank", cardBank);
    fields("cardNo", cardNo);
    fields("fee", fee);
    fields("withdrawActualMoney", withdrawActualMoney);
    fields("receiveMoney", receiveMoney);
    fields("receiveCurrency", receiveCurrency);
    fields("withdrawMoney", withdrawMoney);
    fields("exchangeRate", exchangeRate);
    fields("exchangeRateMoney", exchangeRateMoney);
}

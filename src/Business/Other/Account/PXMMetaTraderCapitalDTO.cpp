/*
 * Pairs each capital text with its JSON key; "creadit" has to keep the server's spelling, or the
 * credit would no longer be matched.
 */
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"

void PXMMetaTraderCapitalDTO::describeFields(Fields& fields) {
    fields("balance", balance);
    fields("creadit", creadit);
    fields("equity", equity);
    fields("floatProfitLoss", floatProfitLoss);
    fields("freeMargin", freeMargin);
    fields("margin", margin);
    fields("marginLevel", marginLevel);
    fields("cashBonusBalance", cashBonusBalance);
    fields("cashBonusDescContent", cashBonusDescContent);
    fields("cashBonusUseRuleTips", cashBonusUseRuleTips);
}

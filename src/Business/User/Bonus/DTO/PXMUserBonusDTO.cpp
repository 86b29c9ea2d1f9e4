/*
 * Binds the bonus figures to their server fields and tells from two of them whether redeeming is
 * possible.
 */
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"

#include "Extension/NSString+Decimal.h"

// Both texts must be above zero: "12.50" with "0" gives false. An absent value is tested as empty
// text.
bool PXMUserBonusDTO::canRedeem() const {
    return isAboveZeroDecimalText(convertibleBonus.value_or("")) && isAboveZeroDecimalText(exchangeRestCount.value_or(""));
}

void PXMUserBonusDTO::describeFields(Fields& fields) {
    fields("bonus", bonus);
    fields("withdrawBonus", withdrawBonus);
    fields("convertibleBonus", convertibleBonus);
    fields("exchangeRestCount", exchangeRestCount);
    fields("myBonus", myBonus);
    fields("cumulativeHandMonth", cumulativeHandMonth);
    fields("stageMoney", stageMoney);
    fields("friendBonus", friendBonus);
    fields("friendCount", friendCount);
}

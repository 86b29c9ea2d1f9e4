/*
 * Hands the account's fields, each with its JSON key, to the given Fields object; a member added
 * to the struct takes part only once it is listed here.
 */
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"

void PXMMetaTraderAccountModel::describeFields(Fields& fields) {
    fields("accountId", accountId);
    fields("accountType", accountType);
    fields("mtId", mtId);
    fields("groupId", groupId);
    fields("underReview", underReview);
    fields("expired", expired);
    fields("canReset", canReset);
    fields("timeLeftBeforeExpire", timeLeftBeforeExpire);
    fields("leverage", leverage);
    fields("groupLeverage", groupLeverage);
    fields("tag", tag);
    fields("stockSellSwitch", stockSellSwitch);
}

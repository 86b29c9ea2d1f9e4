/*
 * Pairs each settings member with its key; the texts must match the configuration's spelling, even
 * if a member is renamed.
 */
#include "Info/PXMSettingDTO.h"

void PXMSettingDTO::describeFields(Fields& fields) {
    fields("appType", appType);
    fields("appstoreID", appstoreID);
    fields("market_socketUrl", market_socketUrl);
    fields("frontDomain", frontDomain);
    fields("webDomain", webDomain);
    fields("phoneLength", phoneLength);
    fields("minPwdLength", minPwdLength);
    fields("maxPwdLength", maxPwdLength);
}

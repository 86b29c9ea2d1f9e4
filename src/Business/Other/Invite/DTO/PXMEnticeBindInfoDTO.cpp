/*
 * Ties the four binding fields to data keys of the same names.
 */
#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"

void PXMEnticeBindInfoDTO::describeFields(Fields& fields) {
    fields("nickname", nickname);
    fields("bindDays", bindDays);
    fields("monthVolume", monthVolume);
    fields("cash", cash);
}

/*
 * Binds both banner fields to keys spelled like the members.
 */
#include "Business/User/DTO/PXMBannerDTO.h"

void PXMBannerDTO::describeFields(Fields& fields) {
    fields("img", img);
    fields("link", link);
}

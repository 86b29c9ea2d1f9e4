/*
 * Gives the region's fields the key names they are converted under.
 */
#include "Info/PXMRegionDTO.h"

void PXMRegionDTO::describeFields(Fields& fields) {
    fields("code", code);
    fields("desc", desc);
    fields("phoneCode", phoneCode);
}

/*
 * Binds the two copy-trading flags to their JSON keys.
 */
#include "Business/Other/Follow/DTO/PXMMyMasterDTO.h"

void PXMMyMasterDTO::describeFields(Fields& fields) {
    fields("master", master);
    fields("autoFollowFlag", autoFollowFlag);
}

/*
 * Pairs the stream's three text fields with keys of the same names.
 */
#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"

void PXMLiveIndexInfoDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("liveTeacherAvatar", liveTeacherAvatar);
    fields("status", status);
}

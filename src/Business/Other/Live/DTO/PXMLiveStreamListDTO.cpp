/*
 * Lists the members of a room-list entry for the base DTO, each under a key that equals the
 * member's name.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"

void PXMLiveStreamListDTO::describeFields(Fields& fields) {
    fields("categoryList", categoryList);
    fields("coverImage", coverImage);
    fields("id", id);
    fields("liveTime", liveTime);
    fields("pageviews", pageviews);
    fields("status", status);
    fields("subscribeFlag", subscribeFlag);
    fields("title", title);
    fields("liveTeacherAvatar", liveTeacherAvatar);
}

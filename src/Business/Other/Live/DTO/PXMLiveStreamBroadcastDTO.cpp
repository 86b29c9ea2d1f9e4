/*
 * Lists the members of an announced broadcast for the base DTO, each under a key that equals the
 * member's name.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"

void PXMLiveStreamBroadcastDTO::describeFields(Fields& fields) {
    fields("columnId", columnId);
    fields("coverImage", coverImage);
    fields("id", id);
    fields("liveTime", liveTime);
    fields("pageviews", pageviews);
    fields("title", title);
    fields("subscribeNumber", subscribeNumber);
    fields("status", status);
    fields("subscribeFlag", subscribeFlag);
}

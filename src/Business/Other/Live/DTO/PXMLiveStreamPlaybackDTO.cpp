/*
 * Lists the members of a recorded playback for the base DTO under keys of the same names.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"

void PXMLiveStreamPlaybackDTO::describeFields(Fields& fields) {
    fields("columnId", columnId);
    fields("coverImage", coverImage);
    fields("id", id);
    fields("liveTime", liveTime);
    fields("pageviews", pageviews);
    fields("title", title);
    fields("videoUrl", videoUrl);
}

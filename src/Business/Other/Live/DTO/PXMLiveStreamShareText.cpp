/*
 * Builds the share link of a live record and the localized text around it, which ends with that
 * same link.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamShareText.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/H5/PXMH5Url.h"

std::string liveStreamShareLink(const PXMLiveStreamDetailModel& record) {
    return PXMH5Url::liveShareUrl(std::to_string(record.id), record.liveTeacher);
}

std::string liveStreamShareText(const PXMLiveStreamDetailModel& record) {
    const std::string appName = CommonKit::appName();
    const std::string heading = stringWithFormat("%@ %@", {appName, BundleEx::localized("Living_Live_Stream")});
    // Any status but "LIVING" takes the replay wording, a missing one and "NOTICE" included.
    const char* bodyKey = record.status == PXMLiveStreamDetailModel::kStatusLiving ? "Living_Share_Live_Text_General"
                                                                                   : "Living_Share_Playback_Text_General";
    // The title fills the first placeholder and the application name the second; a missing title
    // becomes empty text.
    const std::string invitation = stringWithFormat(BundleEx::localized(bodyKey), {record.title.value_or(""), appName});
    return heading + " " + stringWithFormat("%@ %@", {invitation, liveStreamShareLink(record)});
}

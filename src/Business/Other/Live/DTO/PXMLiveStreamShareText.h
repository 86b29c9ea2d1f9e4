#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"

#include <string>

// What both live rooms share: the room's web link, and the text that names
// the application and invites to the live stream (on air) or its replay
// (any other status), with the link at its end.
std::string liveStreamShareLink(const PXMLiveStreamDetailModel& record);
std::string liveStreamShareText(const PXMLiveStreamDetailModel& record);

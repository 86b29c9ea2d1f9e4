#pragma once

#include "Business/Base/PXMBaseVC.h"

// The user's trading statistics page, reached from the live account's
// title bar. Made plainly and pushed by the caller; it carries its title,
// and the statistics themselves come with the Me tab's own screens.
class PXMStatisticsVC : public PXMBaseVC {
public:
    PXMStatisticsVC();
};

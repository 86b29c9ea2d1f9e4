#include "Business/User/Mine/PXMStatisticsVC.h"

#include "Info/BundleEx.h"

PXMStatisticsVC::PXMStatisticsVC() { setTitle(BundleEx::localized("Transcation_Statistics")); }

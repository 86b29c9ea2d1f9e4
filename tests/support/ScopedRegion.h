#pragma once

#include "Info/PXMRunInfo.h"

#include <string>

// Makes a region current for the life of the scope, then brings back the
// one that was, so that tests of region-dependent screens leave no trace.
class ScopedRegion {
public:
    explicit ScopedRegion(const std::string& code) : saved_(PXMRunInfo::sharedManager().regionModel()) {
        PXMRegionDTO region;
        region.code = code;
        PXMRunInfo::sharedManager().setRegionModel(region);
    }
    ~ScopedRegion() { PXMRunInfo::sharedManager().setRegionModel(saved_); }
    ScopedRegion(const ScopedRegion&) = delete;
    ScopedRegion& operator=(const ScopedRegion&) = delete;

private:
    PXMRegionDTO saved_;
};

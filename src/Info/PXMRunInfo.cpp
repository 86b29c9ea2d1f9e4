#include "Info/PXMRunInfo.h"

#include "Info/PXMGeneralConfigPreferences.h"
#include "core/UserDefaults.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kCurrentRegionKey = "KCurrentRegion";

constexpr std::array<const char*, 20> kEuropeanRegions = {
    "GB", "FR", "DE", "IT", "ES", "NL", "CH", "SE", "PT", "IE",
    "NO", "FI", "IS", "DK", "AT", "RO", "GR", "HU", "CZ", "SK",
};

}  // namespace

PXMRunInfo& PXMRunInfo::sharedManager() {
    static PXMRunInfo instance;
    return instance;
}

PXMRunInfo::PXMRunInfo() { p_config(); }

void PXMRunInfo::p_config() {
    reset();
    p_onInitRegion();
}

void PXMRunInfo::reset() {
    settingModel_ = PXMBaseDTO::modelWithJSON<PXMSettingDTO>(PXMGeneralConfigPreferences::settingConfig()).value();
}

// A stored region is used only when it names a region; anything else (nothing
// stored, text that is no region) gives the default, which is not stored.
void PXMRunInfo::p_onInitRegion() {
    const std::string stored = core::UserDefaults::standard().stringForKey(kCurrentRegionKey).value_or("");
    if (!stored.empty()) {
        const auto region = PXMBaseDTO::modelWithJSONString<PXMRegionDTO>(stored);
        if (region && region->code && !region->code->empty()) {
            regionModel_ = *region;
            return;
        }
    }
    regionModel_ = PXMBaseDTO::modelWithJSON<PXMRegionDTO>(PXMGeneralConfigPreferences::defaultRegionConfig()).value();
}

bool PXMRunInfo::is(const std::string& code) { return sharedManager().regionModel().code == code; }

bool PXMRunInfo::isGBFRGEITEtc() {
    return std::any_of(kEuropeanRegions.begin(), kEuropeanRegions.end(), [](const char* code) { return is(code); });
}

#pragma once

#include "Info/PXMRegionDTO.h"
#include "Info/PXMSettingDTO.h"

#include <string>

// The configuration the system reads while it runs: the settings record (base
// addresses and length rules) and the user's current region, which starts
// from the last one stored on the device, or Japan. Main thread only.
class PXMRunInfo {
public:
    // The singleton, created on first use: the settings from the built-in
    // configuration, the region from the user defaults ("KCurrentRegion").
    static PXMRunInfo& sharedManager();

    PXMRunInfo();

    const PXMSettingDTO& settingModel() const { return settingModel_; }
    const PXMRegionDTO& regionModel() const { return regionModel_; }
    void setRegionModel(PXMRegionDTO region) { regionModel_ = std::move(region); }

    // A new settings record from the built-in configuration.
    void reset();

    // Whether the current region is the one of the code, by exact text.
    static bool is(const std::string& code);
    static bool isIN() { return is("IN"); }
    static bool isJP() { return is("JP"); }
    static bool isGB() { return is("GB"); }
    static bool isFR() { return is("FR"); }
    static bool isDE() { return is("DE"); }
    static bool isIT() { return is("IT"); }
    static bool isES() { return is("ES"); }
    static bool isNL() { return is("NL"); }
    static bool isCH() { return is("CH"); }
    static bool isSE() { return is("SE"); }
    static bool isPT() { return is("PT"); }
    static bool isAU() { return is("AU"); }
    static bool isBR() { return is("BR"); }
    static bool isAR() { return is("AR"); }
    // One of the European regions whose withdrawal forms share their fields.
    static bool isGBFRGEITEtc();

private:
    void p_config();
    void p_onInitRegion();

    PXMSettingDTO settingModel_;
    PXMRegionDTO regionModel_;
};

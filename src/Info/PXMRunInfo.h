#pragma once

#include "Business/User/Service/DTO/PXMServiceDTO.h"
#include "Info/PXMRegionDTO.h"
#include "Info/PXMSettingDTO.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The configuration the system reads while it runs: the settings record (base
// addresses and length rules), the user's current region, which starts from
// the last one stored on the device, or Japan, and the customer-service
// channels. The region and the channels are brought up to date from the
// server at launch and whenever the user signs in or out. Main thread only.
class PXMRunInfo {
public:
    // Posted, with no sender and no user info, when the current region changed.
    static constexpr const char* kLocationStateChangeNotification = "kLocationStateChangeNotification";

    using ServiceList = std::vector<std::shared_ptr<const PXMServiceDTO>>;

    // The singleton, created on first use: the settings from the built-in
    // configuration, the region from the user defaults ("KCurrentRegion").
    static PXMRunInfo& sharedManager();

    PXMRunInfo();
    PXMRunInfo(const PXMRunInfo&) = delete;
    PXMRunInfo& operator=(const PXMRunInfo&) = delete;

    const PXMSettingDTO& settingModel() const { return settingModel_; }
    const PXMRegionDTO& regionModel() const { return regionModel_; }
    void setRegionModel(PXMRegionDTO region) { regionModel_ = std::move(region); }

    // The customer-service channels; nothing until the server first listed them.
    const std::optional<ServiceList>& serviceListArray() const { return serviceListArray_; }
    // The first channel of that type (PXMServiceDTO::kTypeLiveChat for the
    // live chat); nullptr when there is none or the list has not come yet.
    std::shared_ptr<const PXMServiceDTO> serviceModelWithType(int64_t type) const;

    // A new settings record from the built-in configuration.
    void reset();

    // The launch's synchronisation: the region, then the service channels.
    void initConfig();
    // Asks the server for the user's region and adopts it on success; any
    // other answer changes nothing.
    void syncCurrentRegion();
    // Makes the region current, unless it is nothing, names no region or is
    // the current one: completes a missing dialling code from the bundle's
    // region table, stores the region, posts kLocationStateChangeNotification
    // and asks for the channels of the new region.
    void updateRegion(const PXMRegionDTO* region);
    // Asks the server for the service channels and keeps them on success; any
    // other answer keeps the list there was.
    void syncServiceList();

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
    void observeLoginState();
    // The dialling code of the region in the bundle's region table; nothing
    // when the table lacks the region or cannot be read.
    static std::optional<std::string> phoneCodeFromBundle(const std::string& code);

    PXMSettingDTO settingModel_;
    PXMRegionDTO regionModel_;
    std::optional<ServiceList> serviceListArray_;
    core::NotificationCenter::Token loginStateObserver_;
    // Answers that arrive after this object has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

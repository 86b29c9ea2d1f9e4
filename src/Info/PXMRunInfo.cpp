/*
 * Holds the settings, the current region and the service channels in one shared object, and keeps
 * the region in step with the server. Construction fills settings and region from built-in or
 * stored data, so both can be read before the server answers. Server answers and sign-in changes
 * then flow through updateRegion, which stores a new region, announces it and asks for the
 * channels again. The region tests at the end read the same shared region.
 */
#include "Info/PXMRunInfo.h"

#include "Business/User/Setting/Network/PXMRegionNetwork.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMBaseNetwork.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace {

constexpr const char* kCurrentRegionKey = "KCurrentRegion";
// Posted by the user session on every sign-in and sign-out.
constexpr const char* kUserLoginStateChangeNotification = "kUserLoginStateChangeNotification";
// The bundle's table of regions: a JSON array of {"code", "desc", "phoneCode"}.
constexpr const char* kRegionTableResource = "Region.geojson";

// The size is written out: removing a code without lowering it leaves a null pointer at the end,
// which is() cannot turn into a string.
constexpr std::array<const char*, 20> kEuropeanRegions = {
    "GB", "FR", "DE", "IT", "ES", "NL", "CH", "SE", "PT", "IE",
    "NO", "FI", "IS", "DK", "AT", "RO", "GR", "HU", "CZ", "SK",
};

}  // namespace

// The constructor runs inside this initialisation, so nothing it calls may come back here, is()
// included.
PXMRunInfo& PXMRunInfo::sharedManager() {
    static PXMRunInfo instance;
    return instance;
}

PXMRunInfo::PXMRunInfo() {
    p_config();
    observeLoginState();
}

void PXMRunInfo::p_config() {
    reset();
    p_onInitRegion();
}

void PXMRunInfo::reset() {
    // value() has no fallback, so the built-in configuration must always convert to a record.
    settingModel_ = PXMBaseDTO::modelWithJSON<PXMSettingDTO>(PXMGeneralConfigPreferences::settingConfig()).value();
    PXMBaseNetwork::setFrontDomain(settingModel_.frontDomain);
}

// A stored region is used only when it names a region; anything else (nothing
// stored, text that is no region) gives the default, which is not stored.
void PXMRunInfo::p_onInitRegion() {
    // Never stored and stored as empty text are treated alike.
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

// Another user may live elsewhere, so every sign-in and sign-out asks again.
void PXMRunInfo::observeLoginState() {
    loginStateObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        kUserLoginStateChangeNotification, nullptr, [this](const core::Notification&) { syncCurrentRegion(); });
}

// The result shares ownership, so it stays valid when a later answer replaces the list.
std::shared_ptr<const PXMServiceDTO> PXMRunInfo::serviceModelWithType(int64_t type) const {
    if (!serviceListArray_) return nullptr;
    const auto found = std::find_if(serviceListArray_->begin(), serviceListArray_->end(),
                                    [type](const auto& service) { return service->u_type() == type; });
    return found == serviceListArray_->end() ? nullptr : *found;
}

// The channels are asked for here because updateRegion returns early for an unchanged region; a
// changed one makes it ask once more.
void PXMRunInfo::initConfig() {
    syncCurrentRegion();
    syncServiceList();
}

void PXMRunInfo::syncCurrentRegion() {
    PXMRegionNetwork::getUserRegionWithModelClass(
        PXMResponseResult::modelClass<PXMRegionDTO>(),
        [this, alive = std::weak_ptr<bool>(alive_)](const PXMResponseResult& result) {
            // The flag is tested before any member is touched, as the callback holds a bare
            // pointer to this object.
            if (alive.expired() || !result.isSuccess()) return;
            const auto region = result.record<PXMRegionDTO>();
            updateRegion(region.get());
        });
}

// A region without a code is no region: adopting it would leave every region
// rule of the application without an answer.
void PXMRunInfo::updateRegion(const PXMRegionDTO* region) {
    if (!region || !region->code || region->code->empty()) return;
    // Only the code counts: with "JP" current, another "JP" record with a new desc is dropped,
    // with no write and no notification.
    if (region->code == regionModel_.code) return;

    regionModel_ = *region;
    if (regionModel_.phoneCode.value_or("").empty()) {
        // Filled in before the region is serialised below, so the stored copy has the dialling
        // code too.
        if (auto phoneCode = phoneCodeFromBundle(*regionModel_.code)) regionModel_.phoneCode = std::move(phoneCode);
    }
    const std::string stored = regionModel_.toJSONString();
    if (!stored.empty()) core::UserDefaults::standard().setString(stored, kCurrentRegionKey);
    // Posted after the model is replaced, so an observer that calls is() gets the new region.
    core::NotificationCenter::defaultCenter().post(kLocationStateChangeNotification);
    // The service desk's channels differ from region to region.
    syncServiceList();
}

void PXMRunInfo::syncServiceList() {
    PXMCommonNetwork::getServieSupportListWithModelClass(
        PXMResponseResult::modelClass<PXMServiceDTO>(),
        [this, alive = std::weak_ptr<bool>(alive_)](const PXMResponseResult& result) {
            if (alive.expired() || !result.isSuccess()) return;
            serviceListArray_ = result.records<PXMServiceDTO>();
        });
}

std::optional<std::string> PXMRunInfo::phoneCodeFromBundle(const std::string& code) {
    std::ifstream file(core::Paths::resource(kRegionTableResource), std::ios::binary);
    if (!file) {
        core::Log::warning("PXMRunInfo", "the region table is missing from the bundle");
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // With exceptions turned off, malformed text does not throw from the parser.
    const auto regions = PXMBaseDTO::modelArrayWithJSON<PXMRegionDTO>(nlohmann::ordered_json::parse(text, nullptr, false));
    const auto found =
        std::find_if(regions.begin(), regions.end(), [&code](const PXMRegionDTO& region) { return region.code == code; });
    // An entry without a dialling code gives nothing too.
    return found == regions.end() ? std::nullopt : found->phoneCode;
}

bool PXMRunInfo::is(const std::string& code) { return sharedManager().regionModel().code == code; }

bool PXMRunInfo::isGBFRGEITEtc() {
    return std::any_of(kEuropeanRegions.begin(), kEuropeanRegions.end(), [](const char* code) { return is(code); });
}

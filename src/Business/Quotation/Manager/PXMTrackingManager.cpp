/*
 * Describes the ranking types by index: the key strings, the title keys and the column titles all
 * follow the same numbering from 0 to 4. A string from outside becomes an index through
 * typeWithString(), and that index picks the header titles. Texts are looked up on each call, so a
 * language change shows once models and headers are built again.
 */
#include "Business/Quotation/Manager/PXMTrackingManager.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/PXMDateFormatter.h"
#include "core/RunLoop.h"

#include <algorithm>

namespace {

// Must stay in the order of typeStrings(). A shorter list would still compile and leave null
// pointers at the end, which typeModels() would pass on as keys.
constexpr std::array<const char*, PXMTrackingManager::kTypeCount> kTrackingTitleKeys = {
    "Market_Fluctuation", "Symbol_Rising_Top", "Symbol_Fall_Top", "Symbol_Volume_Top", "Symbol_Consecitive"};
constexpr const char* kTrackingHeaderDateFormat = "yyyy-MM-dd";

}  // namespace

const std::array<std::string, PXMTrackingManager::kTypeCount>& PXMTrackingManager::typeStrings() {
    static const std::array<std::string, kTypeCount> types = {"MARKET_FLUCTUATION", "RISE_TOP", "FALL_TOP",
                                                              "VOLUME_TOP", "CONTINUE_RISE_FALL"};
    return types;
}

std::vector<PXMTrackingTypeModel> PXMTrackingManager::typeModels() {
    std::vector<PXMTrackingTypeModel> models;
    for (std::size_t index = 0; index < kTypeCount; ++index) {
        PXMTrackingTypeModel model;
        model.title = BundleEx::localized(kTrackingTitleKeys[index]);
        model.type = typeStrings()[index];
        model.isSelected = index == kMarketFluctuation;
        models.push_back(std::move(model));
    }
    return models;
}

std::size_t PXMTrackingManager::typeWithString(const std::optional<std::string>& type) {
    // "FALL_TOP" gives 2; "fall_top" or no string gives 7, which is no valid index into either
    // table.
    if (!type) return kUnknownType;
    const auto& types = typeStrings();
    const auto found = std::find(types.begin(), types.end(), *type);
    return found == types.end() ? kUnknownType : static_cast<std::size_t>(found - types.begin());
}

std::array<std::string, 3> PXMTrackingManager::headerTitlesWithType(std::size_t type) {
    const auto text = [](const char* key) { return BundleEx::localized(key); };
    switch (type) {
        case kMarketFluctuation:
            return {stringWithFormat(text("Symbol_Update_At"), {fluctuationHeaderTitle()}), "",
                    text("Deal_Setting_RiseFall")};
        case kRiseTop:
        case kFallTop:
            return {text("Symbol"), text("Symobol_Trend"), text("Deal_Setting_RiseFall")};
        case kVolumeTop:
            return {text("Symbol"), text("Symobol_Trend"), text("Symbol_Volume")};
        case kContinueRiseFall:
            return {text("Symbol"), "", text("Symbol_Volume") + " | " + text("Deal_Setting_RiseFall")};
        // kUnknownType lands here, so callers get three strings whatever the type.
        default:
            return {"", "", ""};
    }
}

std::string PXMTrackingManager::fluctuationHeaderTitle() {
    // The day is taken from the main run loop's wall clock, in milliseconds.
    return PXMDateFormatter::stringFromTimeInteval(static_cast<double>(core::RunLoop::main().clock().wallMs()),
                                                   kTrackingHeaderDateFormat, false);
}

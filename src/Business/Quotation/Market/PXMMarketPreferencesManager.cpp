/*
 * Holds the list settings in memory and moves them to and from one JSON object in the user
 * defaults. The constructor restores, so the first shared() call already returns stored values.
 * The public fields can be edited directly; nothing is stored or announced until save() runs, and
 * restore() overwrites all six fields without a notification.
 */
#include "Business/Quotation/Market/PXMMarketPreferencesManager.h"

#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <type_traits>

PXMMarketPreferencesManager& PXMMarketPreferencesManager::shared() {
    static PXMMarketPreferencesManager manager;
    return manager;
}

PXMMarketPreferencesManager::PXMMarketPreferencesManager() { restore(); }

bool PXMMarketPreferencesManager::needsTimeSharingDiagram() const {
    return showUpdateTime || listStyle == kListStyleGrid || listStyle == kListStyleLine;
}

void PXMMarketPreferencesManager::save() const {
    const nlohmann::json archive = {{"listStyle", listStyle},           {"shining", shining},
                                    {"showPosition", showPosition},     {"showColor", showColor},
                                    {"showUpdateTime", showUpdateTime}, {"showDesc", showDesc}};
    core::UserDefaults::standard().setObject(archive, kCacheKey);
    core::NotificationCenter::defaultCenter().post(kQuotationSettingChangedNotification);
}

namespace {

// A missing key or a value of the wrong kind ends at the fallback, not at the old value: for
// listStyle, 2 is taken, but "2" or 2.0 gives kListStyleColumns.
template <class Value>
void take(const nlohmann::json& archive, const char* key, Value& value, Value fallback) {
    value = fallback;
    const auto found = archive.find(key);
    if (found == archive.end()) return;
    if constexpr (std::is_same_v<Value, bool>) {
        if (found->is_boolean()) value = found->template get<bool>();
    } else {
        if (found->is_number_integer()) value = found->template get<Value>();
    }
}

}  // namespace

void PXMMarketPreferencesManager::restore() {
    const auto stored = core::UserDefaults::standard().objectForKey(kCacheKey);
    // Anything but an object is read as an empty one, so every take() below yields its fallback.
    const nlohmann::json archive = stored && stored->is_object() ? *stored : nlohmann::json::object();
    take(archive, "listStyle", listStyle, kListStyleColumns);
    take(archive, "shining", shining, true);
    take(archive, "showPosition", showPosition, true);
    take(archive, "showColor", showColor, false);
    take(archive, "showUpdateTime", showUpdateTime, false);
    take(archive, "showDesc", showDesc, false);
}

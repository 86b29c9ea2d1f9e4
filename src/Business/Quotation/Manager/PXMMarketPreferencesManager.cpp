/*
 * Keeps the list settings as one instance that is filled from the user defaults on first use.
 * Edits stay in memory until save() writes the whole record and then posts the change. restore()
 * replaces every field, so edits not yet saved are lost, and it posts nothing: screens already
 * drawn do not hear of it.
 */
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"

PXMMarketPreferencesManager& PXMMarketPreferencesManager::shared() {
    // restore() builds default instances itself, so it runs here on a finished object; called from
    // the constructor it would recurse without end.
    static PXMMarketPreferencesManager manager = [] {
        PXMMarketPreferencesManager stored;
        stored.restore();
        return stored;
    }();
    return manager;
}

PXMMarketPreferencesManager::PXMMarketPreferencesManager() = default;

int64_t PXMMarketPreferencesManager::drawnListStyle() const {
    // A stored 7 draws as 0, yet listStyle keeps the 7 and save() writes it back.
    switch (listStyle) {
        case kListStyleChange:
        case kListStyleLine:
        case kListStyleGrid:
            return listStyle;
        default:
            return kListStyleColumns;
    }
}

bool PXMMarketPreferencesManager::needsTimeSharingDiagram() const {
    const int64_t style = drawnListStyle();
    return showUpdateTime || style == kListStyleGrid || style == kListStyleLine;
}

void PXMMarketPreferencesManager::save() const {
    // Written before the post, so that an observer already finds the new values stored.
    core::UserDefaults::standard().setObject(encodeWithCoder(), kCacheKey);
    core::NotificationCenter::defaultCenter().post(kQuotationSettingChangedNotification);
}

void PXMMarketPreferencesManager::restore() {
    const auto stored = core::UserDefaults::standard().objectForKey(kCacheKey);
    if (!stored) {
        *this = PXMMarketPreferencesManager();
        return;
    }
    if (!stored->is_object()) {
        core::Log::error("PXMMarketPreferencesManager",
                         "unarchivedObjectOfClass PXMMarketPreferencesManager class error: not a keyed archive");
        *this = PXMMarketPreferencesManager();
        return;
    }
    // Reading an archive does not run the initialiser: a field the archive
    // lacks (one written before the field existed) reads NO or 0, not its
    // default.
    nlohmann::ordered_json archive(*stored);
    // A default instance is encoded just for its key names and value kinds: an archive without
    // showPrice gets false, though the default is true.
    const nlohmann::ordered_json fields = PXMMarketPreferencesManager().encodeWithCoder();
    for (const auto& [key, value] : fields.items()) {
        if (!archive.contains(key)) archive[key] = value.is_boolean() ? nlohmann::ordered_json(false) : nlohmann::ordered_json(0);
    }
    *this = initWithCoder<PXMMarketPreferencesManager>(archive);
}

void PXMMarketPreferencesManager::describeFields(Fields& fields) {
    fields("showSpread", showSpread);
    fields("showColor", showColor);
    fields("showPrice", showPrice);
    fields("showDesc", showDesc);
    fields("showUpdateTime", showUpdateTime);
    fields("listStyle", listStyle);
    fields("shining", shining);
    fields("showPosition", showPosition);
}

/*
 * Loads the indicator records from the user defaults, or from a JSON file when that leaves the
 * list empty, and writes them back as one list. Both loaders build a complete local list and pass
 * it to adopt, which links the records to this manager before they become visible. That link is
 * how a record's reset or commit reaches save, which stores first and notifies afterwards.
 */
#include "StockChart/Charts/KLineSettingManager.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kSettingLogTag = "kline-setting";
using SettingsJson = nlohmann::ordered_json;

// A number or a numeric text as a whole number, fraction cut; 0 otherwise.
int64_t integerOf(const SettingsJson& value) {
    // The way through double lets 12.0 and 12.9 both read as 12; the cut is towards zero, so -12.9
    // becomes -12.
    if (value.is_number()) return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        try {
            // stod reads a leading number and ignores what follows, so "12.7" and "12 days" both
            // give 12; text with no number at its start throws and ends as 0.
            return static_cast<int64_t>(std::stod(value.get<std::string>()));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string textOf(const SettingsJson& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int64_t integerOf(const SettingsJson& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? integerOf(*found) : 0;
}

}  // namespace

KLineSettingManager& KLineSettingManager::sharedManager() {
    static KLineSettingManager manager(core::Paths::resource("KLineSetting.json"));
    return manager;
}

KLineSettingManager::KLineSettingManager(const std::filesystem::path& defaultsFile) {
    loadStored();
    // Also taken when the stored value is an empty list or was rejected.
    if (indicatorsArray_.empty()) loadDefaults(defaultsFile);
}

void KLineSettingManager::loadStored() {
    const auto stored = core::UserDefaults::standard().objectForKey(kStoreKey);
    if (!stored) return;
    if (!stored->is_array()) {
        core::Log::error(kSettingLogTag, "unarchivedObjectOfClass indicatorsArray error: the stored settings are not a list");
        return;
    }
    std::vector<std::shared_ptr<KLineIndicators>> indicators;
    for (const auto& archive : *stored) {
        if (!archive.is_object()) {
            core::Log::error(kSettingLogTag, "unarchivedObjectOfClass indicatorsArray error: an entry is not a record");
            // One bad entry rejects the whole stored list: nothing has been adopted yet, so the
            // constructor goes on to the defaults rather than keep a partial set.
            return;
        }
        // The entry is dumped and parsed again to turn it into the ordered JSON type that
        // initWithCoder is given here.
        indicators.push_back(std::make_shared<KLineIndicators>(
            PXMBaseDTO::initWithCoder<KLineIndicators>(SettingsJson::parse(archive.dump()))));
    }
    adopt(std::move(indicators));
}

void KLineSettingManager::loadDefaults(const std::filesystem::path& defaultsFile) {
    std::ifstream in(defaultsFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a missing, empty or malformed file gives a discarded value,
    // which fails the array test below instead of throwing.
    const SettingsJson file = SettingsJson::parse(text.str(), nullptr, false);
    if (!file.is_array()) {
        core::Log::error(kSettingLogTag, "the default indicator settings are missing or not a list");
        return;
    }
    std::vector<std::shared_ptr<KLineIndicators>> indicators;
    for (const SettingsJson& entry : file) {
        // Unlike in the stored list, a bad entry here is skipped and the others are kept.
        if (!entry.is_object()) continue;
        auto indicator = std::make_shared<KLineIndicators>();
        indicator->code = textOf(entry, "code");
        indicator->explain = textOf(entry, "explain");
        const auto items = entry.find("items");
        if (items != entry.end() && items->is_array()) {
            for (const SettingsJson& element : *items) {
                if (!element.is_object()) continue;
                KLineIndicatorsItems item;
                item.name = textOf(element, "name");
                item.minValue = integerOf(element, "minValue");
                item.maxValue = integerOf(element, "maxValue");
                item.defaultValue = integerOf(element, "defaultValue");
                // Going through setValue makes the pending value start equal to the committed one.
                item.setValue(integerOf(element, "value"));
                indicator->items.push_back(std::move(item));
            }
        }
        indicators.push_back(std::move(indicator));
    }
    adopt(std::move(indicators));
}

void KLineSettingManager::adopt(std::vector<std::shared_ptr<KLineIndicators>> indicators) {
    // The records hold a plain pointer back, so the manager has to outlive any reset or commit
    // made through them.
    for (const auto& indicator : indicators) indicator->setManager(this);
    indicatorsArray_ = std::move(indicators);
}

std::shared_ptr<KLineIndicators> KLineSettingManager::indicatrorsWithCode(const std::string& code) const {
    if (code.empty()) return nullptr;
    for (const auto& indicator : indicatorsArray_) {
        if (indicator->code == code) return indicator;
    }
    return nullptr;
}

void KLineSettingManager::save() {
    if (indicatorsArray_.empty()) return;
    nlohmann::json archives = nlohmann::json::array();
    for (const auto& indicator : indicatorsArray_) archives.push_back(nlohmann::json::parse(indicator->encodeWithCoder().dump()));
    core::UserDefaults::standard().setObject(archives, kStoreKey);
    // Posted after the store is written, so an observer that reads the defaults finds the new
    // list.
    core::NotificationCenter::defaultCenter().post(kChangedNotification);
}

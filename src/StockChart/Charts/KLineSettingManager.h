#pragma once

#include "StockChart/Charts/KLineIndicators.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The indicator parameters of the candle chart, one record per indicator.
// Loaded once from the user defaults ("kLineCustomeSettingKey") or, when
// nothing usable is stored, from the bundle's "KLineSetting.json"; every
// reader gets the same records, so an edit through one is seen by all. A save
// stores the whole list and posts "kLineSettingChangedNotification", on which
// the candle charts rebuild their indicator layers. Main thread only.
class KLineSettingManager {
public:
    static constexpr const char* kStoreKey = "kLineCustomeSettingKey";
    static constexpr const char* kChangedNotification = "kLineSettingChangedNotification";

    static KLineSettingManager& sharedManager();
    // A manager loaded as the shared one is, with the given bundle defaults.
    explicit KLineSettingManager(const std::filesystem::path& defaultsFile);
    KLineSettingManager(const KLineSettingManager&) = delete;
    KLineSettingManager& operator=(const KLineSettingManager&) = delete;

    const std::vector<std::shared_ptr<KLineIndicators>>& indicatorsArray() const { return indicatorsArray_; }
    // The first record of exactly this code; none for an empty code.
    std::shared_ptr<KLineIndicators> indicatrorsWithCode(const std::string& code) const;
    // Stores the list and announces it; nothing at all for an empty list.
    void save();

private:
    void loadStored();
    void loadDefaults(const std::filesystem::path& defaultsFile);
    void adopt(std::vector<std::shared_ptr<KLineIndicators>> indicators);

    std::vector<std::shared_ptr<KLineIndicators>> indicatorsArray_;
};

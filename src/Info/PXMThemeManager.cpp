/*
 * Builds the theme by copying the theme table's measures and colours into a manager, then lays the
 * user's stored rise/fall scheme over the rising and falling price colours. The shared manager
 * goes through both steps on first use. A new choice sets the index, recolours the two prices and
 * is then stored, so the next launch finds it. The navigation bar's default look is read from the
 * shared manager, and its colours come from the table, whatever the scheme.
 */
#include "Info/PXMThemeManager.h"

#include "Extension/UIImage+PureColor.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "ui/controller/NavigationBar.h"
#include "core/UserDefaults.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kRiseFallIndexKey = "kThemeRiseFallDefaultIndex";

// Pairs a key of the theme table with the member it fills, so that one loop can load them all. A
// colour added to the class keeps its default value until it has a row here and an entry in the
// theme table.
struct ColorProperty {
    const char* name;
    ui::Color PXMThemeManager::*member;
};

// The theme table's colours, each copied into the property of its name.
constexpr ColorProperty kColorProperties[] = {
    {"mainColor", &PXMThemeManager::mainColor},
    {"themeTextColor", &PXMThemeManager::themeTextColor},
    {"greenColor", &PXMThemeManager::greenColor},
    {"blueColor", &PXMThemeManager::blueColor},
    {"redColor", &PXMThemeManager::redColor},
    {"blackColor", &PXMThemeManager::blackColor},
    {"darkColor", &PXMThemeManager::darkColor},
    {"goldenColor", &PXMThemeManager::goldenColor},
    {"errorTipColor", &PXMThemeManager::errorTipColor},
    {"disableColor", &PXMThemeManager::disableColor},
    {"backgroundColor", &PXMThemeManager::backgroundColor},
    {"darkBackgroundColor", &PXMThemeManager::darkBackgroundColor},
    {"titleColor", &PXMThemeManager::titleColor},
    {"subtitleColor", &PXMThemeManager::subtitleColor},
    {"lightTitleColor", &PXMThemeManager::lightTitleColor},
    {"contentTextColor", &PXMThemeManager::contentTextColor},
    {"navigationBackgroundColor", &PXMThemeManager::navigationBackgroundColor},
    {"navigationTitleColor", &PXMThemeManager::navigationTitleColor},
    {"tabbarBackgroundColor", &PXMThemeManager::tabbarBackgroundColor},
    {"tabbarTitleColor", &PXMThemeManager::tabbarTitleColor},
    {"tabbarTitleSelectColor", &PXMThemeManager::tabbarTitleSelectColor},
    {"increasePriceColor", &PXMThemeManager::increasePriceColor},
    {"decreasePriceColor", &PXMThemeManager::decreasePriceColor},
    {"zeroPriceColor", &PXMThemeManager::zeroPriceColor},
    {"separatorColor", &PXMThemeManager::separatorColor},
};

// The table is the application's own: a colour that does not read is a
// mistake in it, and stops the application at once.
ui::Color hexColor(const std::string& hex) { return ui::Color::fromHex(hex).value(); }

}  // namespace

// The position of a pair is what the user defaults store, so reordering these or inserting one in
// the middle would give users another scheme than they chose. A new pair belongs at the end.
PXMThemeManager::PXMThemeManager()
    : riseFallArray_{
          {hexColor("00B15F"), hexColor("F9453F")},  // green rises, red falls
          {hexColor("F9453F"), hexColor("00B15F")},  // red rises, green falls
          {hexColor("4479FC"), hexColor("F9453F")},  // blue rises, red falls
          {hexColor("F9453F"), hexColor("4479FC")},  // red rises, blue falls
      } {}

PXMThemeManager& PXMThemeManager::sharedManager() {
    static const std::unique_ptr<PXMThemeManager> instance = themeManagerWithStoredScheme();
    return *instance;
}

std::unique_ptr<PXMThemeManager> PXMThemeManager::themeManagerWithStoredScheme() {
    std::unique_ptr<PXMThemeManager> manager = themeManagerFormConfingSetting();
    const int64_t stored = core::UserDefaults::standard().integerForKey(kRiseFallIndexKey);
    // A stored -1 becomes 18446744073709551615 here, which is past the four schemes, so the
    // table's own price colours remain.
    manager->setSelectIndex(static_cast<uint64_t>(stored));
    // Has to follow the loading of the table, which sets the same two price colours.
    manager->updateDefaultThemeRiseFallColor();
    return manager;
}

std::unique_ptr<PXMThemeManager> PXMThemeManager::themeManagerFormConfingSetting() {
    const nlohmann::ordered_json table = PXMGeneralConfigPreferences::themeConfig();
    std::unique_ptr<PXMThemeManager> manager(new PXMThemeManager);
    manager->xPadding = table.at("xPadding").get<double>();
    manager->separatorHeight = table.at("separatorHeight").get<double>();
    // at() throws on a missing name, so each row of kColorProperties needs its colour in the
    // table.
    for (const ColorProperty& property : kColorProperties) {
        (*manager).*property.member = hexColor(table.at(property.name).get<std::string>());
    }
    return manager;
}

void PXMThemeManager::updateDefaultThemeRiseFallColor() {
    if (selectIndex_ >= riseFallArray_.size()) return;
    const RiseFallScheme& scheme = riseFallArray_[selectIndex_];
    increasePriceColor = scheme.increasePriceColor;
    decreasePriceColor = scheme.decreasePriceColor;
}

void PXMThemeManager::updateAndSaveRiseFallSelectIndex(uint64_t index) {
    if (index == selectIndex_) return;
    selectIndex_ = index;
    // Reads selectIndex_, so the index is set first: going from 0 to 1 turns rising prices from
    // 00B15F to F9453F and falling ones the other way.
    updateDefaultThemeRiseFallColor();
    core::UserDefaults::standard().setInteger(static_cast<int64_t>(index), kRiseFallIndexKey);
}

void PXMThemeManager::applyDefaultTheme() {
    const auto& theme = sharedManager();
    auto& appearance = ui::NavigationBar::defaultAppearance();
    appearance.backgroundColor = theme.navigationBackgroundColor;
    appearance.barTintColor = theme.navigationBackgroundColor;
    appearance.tintColor = theme.navigationTitleColor;
    appearance.translucent = false;
    // A bar-coloured image in place of the shadow: no separating line shows.
    appearance.backgroundImage = zt_imageWithPureColor(theme.navigationBackgroundColor);
    appearance.shadowImage = zt_imageWithPureColor(theme.navigationBackgroundColor);
}


#pragma once

#include "ui/graphics/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

// Every colour of the application and its two layout measures, taken from the
// built-in theme table, plus the user's rise/fall colour scheme: one of four
// pairs of colours for rising (buy side) and falling (sell side) prices, kept
// in the user defaults under "kThemeRiseFallDefaultIndex". Screens read the
// colours when they build their views; after a scheme change the application
// rebuilds its screens. Main thread only.
class PXMThemeManager {
public:
    // One rise/fall scheme.
    struct RiseFallScheme {
        ui::Color increasePriceColor;
        ui::Color decreasePriceColor;
    };

    // The singleton: the theme table with the stored scheme applied.
    static PXMThemeManager& sharedManager();
    // A manager built as the singleton is, from the theme table and the stored scheme.
    static std::unique_ptr<PXMThemeManager> themeManagerWithStoredScheme();
    // A manager holding exactly the theme table.
    static std::unique_ptr<PXMThemeManager> themeManagerFormConfingSetting();

    // The four schemes: green/red, red/green, blue/red, red/blue.
    const std::vector<RiseFallScheme>& riseFallArray() const { return riseFallArray_; }
    uint64_t selectIndex() const { return selectIndex_; }
    // Sets the index only: the colours and the stored index stay as they are.
    void setSelectIndex(uint64_t index) { selectIndex_ = index; }
    // Applies the scheme at selectIndex(); an index past the schemes changes nothing.
    void updateDefaultThemeRiseFallColor();
    // Chooses, applies and stores a scheme; the chosen index again does nothing.
    void updateAndSaveRiseFallSelectIndex(uint64_t index);

    // The look of every navigation bar made from now on: the theme's
    // navigation colours, opaque, with no line under the bar.
    static void applyDefaultTheme();

    // The buy and sell sides' colours: the rising and falling colours.
    ui::Color systemAskColor() const { return increasePriceColor; }
    ui::Color systemBidColor() const { return decreasePriceColor; }
    ui::Color systemBuyColor() const { return systemAskColor(); }
    ui::Color systemSellColor() const { return systemBidColor(); }
    // The rising colour for a positive trend, the falling one for a negative
    // trend, the title colour for none.
    ui::Color trendColor(int trend) const {
        if (trend == 0) return titleColor;
        return trend > 0 ? increasePriceColor : decreasePriceColor;
    }

    double xPadding = 0;         // standard horizontal padding of content, points
    double separatorHeight = 0;  // one pixel
    ui::Color mainColor;         // brand colour
    ui::Color themeTextColor;    // text on brand-coloured surfaces
    ui::Color greenColor;
    ui::Color blueColor;
    ui::Color redColor;
    ui::Color blackColor;
    ui::Color darkColor;
    ui::Color goldenColor;
    ui::Color errorTipColor;
    ui::Color disableColor;
    ui::Color backgroundColor;      // screens and the window
    ui::Color darkBackgroundColor;  // secondary grey background
    ui::Color titleColor;           // primary text
    ui::Color subtitleColor;        // secondary text
    ui::Color lightTitleColor;      // tertiary text
    ui::Color contentTextColor;     // faint text
    ui::Color navigationBackgroundColor;
    ui::Color navigationTitleColor;
    ui::Color tabbarBackgroundColor;
    ui::Color tabbarTitleColor;
    ui::Color tabbarTitleSelectColor;
    ui::Color increasePriceColor;  // rising prices, buy side
    ui::Color decreasePriceColor;  // falling prices, sell side
    ui::Color zeroPriceColor;      // unchanged prices
    ui::Color separatorColor;

private:
    PXMThemeManager();

    uint64_t selectIndex_ = 0;
    std::vector<RiseFallScheme> riseFallArray_;
};

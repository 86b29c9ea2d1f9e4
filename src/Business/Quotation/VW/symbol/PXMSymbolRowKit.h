#pragma once

#include "ui/graphics/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class View;
}
struct PXMCommonSymbolListModel;

// What the quotation list rows share: their lengths on the 375-point
// design, the tints of the rise and fall colours, the price flash and the
// tag and leverage chips of the common symbol list.

// A length of the 375-point design on this screen: k × the screen's shorter side ÷ 375.
double rowScaled(double length);

// An opaque colour from six hexadecimal digits ("158BFF").
ui::Color rowHexColor(const char* hex);

// The light tint at the far end of a price flash: "DDFFEE" for the green
// "00B15F", "FFE2E1" for the red "F9453F", "D9E3FF" for the blue "4479FC"
// (compared exactly), the theme's background for any other colour, which
// makes the flash invisible.
ui::Color gradientColorWithColor(const ui::Color& color);
// The tint of a price tile: "EEF9F4" for the green, "F9EFEF" for the red,
// "D9E3FF" for the blue, the theme's background for any other colour (the
// flat grey of no move included).
ui::Color backgroundColorWithColor(const ui::Color& color);

// The colour of a day change in percent ("-0.25%"): by the sign of its
// number as PXMMarketUtil::figureColor gives it, defaultColor at zero.
ui::Color amplitudeColor(const std::string& amplitude, const ui::Color& defaultColor);

// A bid change shown for half a second: the rise overlay opaque for a rise
// (1), the fall overlay for a fall (2), neither otherwise; then both fade
// to transparent. A flash during a flash starts the fade again.
void flashPrice(const std::shared_ptr<ui::View>& riseOverlay, const std::shared_ptr<ui::View>& fallOverlay,
                int64_t bidRiseType);
constexpr double kPriceFlashSeconds = 0.5;

// The tag and leverage chips of a symbol, from its common-list record.
struct PXMSymbolChips {
    std::optional<std::string> tag;    // shown when set
    ui::Color tagTextColor;            // orange for Hong Kong shares, else blue
    ui::Color tagBackgroundColor;
    std::optional<std::string> level;  // "20X": only shares with a leverage above 1

    // No record: neither chip.
    static PXMSymbolChips forRecord(const PXMCommonSymbolListModel* record);
    // The record of the symbol in the common symbol list.
    static PXMSymbolChips forSymbol(const std::optional<std::string>& symbolCode);
};

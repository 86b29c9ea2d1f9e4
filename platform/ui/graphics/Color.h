#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// An RGBA colour with components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
    // From 0-255 components, as colour tables are written.
    static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    // From "ffffff", "#RRGGBB", "RRGGBBAA" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> fromHex(std::string_view hex);
    // From 0xRRGGBB.
    static Color fromRgbValue(uint32_t rgb, double alpha = 1);
    static Color white(double alpha = 1) { return {1, 1, 1, alpha}; }
    static Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
    static Color clear() { return {0, 0, 0, 0}; }
    // The platform's alert red of badges and destructive actions.
    static Color systemRed() { return rgb255(255, 59, 48); }

    Color withAlpha(double a) const { return {red, green, blue, a}; }
    bool isClear() const { return alpha <= 0; }
    // Blends towards other by t (0 gives this colour, 1 gives other).
    Color interpolated(const Color& other, double t) const;

    bool operator==(const Color&) const = default;
};

}  // namespace ui

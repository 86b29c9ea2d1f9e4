/*
 * Turns hex text and packed integers into colours and blends two colours. fromHex reads pairs of
 * digits through hexByte, and one bad digit makes the whole parse give nothing.
 */
#include "ui/graphics/Color.h"

#include <cctype>

namespace ui {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}

// at + 1 must lie inside text, which fromHex ensures by checking the length first. "3b" gives 3 *
// 16 + 11 = 59.
std::optional<int> hexByte(std::string_view text, std::size_t at) {
    const auto high = hexDigit(text[at]);
    const auto low = hexDigit(text[at + 1]);
    if (!high || !low) return std::nullopt;
    return *high * 16 + *low;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits leave the fourth byte at 255, so alpha is 1; "#ff000080" gives 128 / 255, about
    // 0.5.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const auto byte = hexByte(hex, i * 2);
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return rgb255(bytes[0], bytes[1], bytes[2], bytes[3] / 255.0);
}

Color Color::fromRgbValue(uint32_t rgb, double alpha) {
    return rgb255((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

// t is not limited to 0 to 1: at 1.5 the result goes past other.
Color Color::interpolated(const Color& other, double t) const {
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

}  // namespace ui

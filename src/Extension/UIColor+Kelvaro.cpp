#include "Extension/UIColor+Kelvaro.h"

std::array<int, 3> rgbs(const ui::Color& color) {
    return {static_cast<int>(color.red * 255), static_cast<int>(color.green * 255), static_cast<int>(color.blue * 255)};
}

#pragma once

#include "ui/graphics/Color.h"

#include <array>

// Red, green and blue as whole numbers of 0 to 255 (cut, not rounded).
std::array<int, 3> rgbs(const ui::Color& color);

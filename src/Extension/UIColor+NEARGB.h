#pragma once

#include "ui/graphics/Color.h"

#include <array>

// Red, green, blue and alpha of the colour, each from 0 to 255 (not rounded).
std::array<double, 4> getRGBA(const ui::Color& receiver);

#pragma once

#include "ui/graphics/Color.h"

#include <string>

// The PNG bytes of a picture of one colour, as a server would send them.
std::string pngOfColor(const ui::Color& color, int width, int height);

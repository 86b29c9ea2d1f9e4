#pragma once

#include "ui/graphics/Color.h"

namespace ui::test {

// Plain colours whose pixels are easy to tell apart after drawing.
inline const Color kRed = Color::rgba(1, 0, 0);
inline const Color kGreen = Color::rgba(0, 1, 0);
inline const Color kBlue = Color::rgba(0, 0, 1);
inline const Color kClear = Color::clear();
// Colours of the sample pictures served over HTTP, away from any pure channel.
inline const Color kPictureRed = Color::rgb255(220, 30, 40);
inline const Color kPictureBlue = Color::rgb255(20, 60, 200);

}  // namespace ui::test

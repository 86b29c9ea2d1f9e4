#pragma once

#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <functional>

// The mappings the scalers keep between two updates.
using ValueToY = std::function<double(double)>;
using IndexToX = std::function<double(double)>;

// Price to y for candles, measured from the rectangle's top: max maps to 0
// and min to the rectangle's height. Equal max and min count as a span of 1.
ValueToY kLineScaler(double max, double min, const ui::Rect& rect);
// Value to y for lines and bars, in the rectangle's own space (its origin
// included): the bottom edge is min when min is positive, else the zero line
// sits |min| above the bottom.
ValueToY y_axiScaler(double max, double min, const ui::Rect& rect);
// Index to x: points at xRatio inside count equal slots; with xRatio 0 the
// first point is on the left edge and the last on the right edge.
IndexToX x_axiScaler(int64_t count, const ui::Rect& rect, double xRatio);

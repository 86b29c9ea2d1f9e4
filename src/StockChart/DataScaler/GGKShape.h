#pragma once

#include "ui/graphics/Geometry.h"

// The geometry of one candle: the wick's top at the high price, the body,
// and the wick's bottom at the low price.
struct GGKShape {
    ui::Point high;
    ui::Rect body;
    ui::Point low;
};

#pragma once

#include "ui/graphics/Geometry.h"

// The root of the scalers: the drawing area of the data. A scaler draws
// nothing; its owner sets the area, the data and the range to show, asks it
// to update, and reads the geometry it computed.
class BaseScaler {
public:
    virtual ~BaseScaler() = default;

    ui::Rect rect;
};

#pragma once

#include "StockChart/DataScaler/BaseScaler.h"

// The base of scalers that draw one shape per element, side by side.
class BaseShapeScaler : public BaseScaler {
public:
    double shapeWidth = 0;     // width of one shape (a candle body)
    double shapeInterval = 0;  // gap between two neighbouring shapes

    double interval() const { return shapeInterval + shapeWidth / 2; }
    virtual ui::Size contentSize() const = 0;
};

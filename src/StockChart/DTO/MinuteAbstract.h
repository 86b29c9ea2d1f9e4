#pragma once

#include "StockChart/DTO/ChartRecord.h"
#include "Util/Date.h"

#include <string>

// A tick as the minute chart reads it.
class MinuteAbstract : public virtual ChartRecord {
public:
    virtual double ggTimePrice() const = 0;
    virtual std::string ggTimePriceString() const = 0;
    virtual Date ggTimeDate() const = 0;
    virtual std::string ggTimeString() const = 0;
    virtual double ggTimeAveragePrice() const { return 0; }
};

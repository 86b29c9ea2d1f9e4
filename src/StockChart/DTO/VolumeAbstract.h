#pragma once

#include "StockChart/DTO/ChartRecord.h"
#include "Util/Date.h"

// A record whose traded volume the volume bars draw.
class VolumeAbstract : public virtual ChartRecord {
public:
    virtual double ggVolume() const = 0;
    virtual Date ggVolumeDate() const = 0;
};

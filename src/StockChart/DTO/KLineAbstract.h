#pragma once

#include "StockChart/DTO/ChartRecord.h"
#include "Util/Date.h"

#include <string>

// A candle as the candle chart reads it: prices as the server's decimal texts.
class KLineAbstract : public virtual ChartRecord {
public:
    virtual std::string ggOpen() const = 0;
    virtual std::string ggClose() const = 0;
    virtual std::string ggHigh() const = 0;
    virtual std::string ggLow() const = 0;
    virtual Date ggKLineDate() const = 0;
    virtual std::string ggKLineDateStr() const = 0;
};

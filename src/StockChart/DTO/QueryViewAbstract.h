#pragma once

#include "StockChart/DTO/ChartRecord.h"
#include "ui/graphics/Color.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A record the crosshair's query box can show: label/value rows in order and
// the colour of each label and each value text.
class QueryViewAbstract : public virtual ChartRecord {
public:
    using QueryRows = std::vector<std::pair<std::string, std::string>>;
    using ColorMap = std::map<std::string, ui::Color>;

    virtual ColorMap queryKeyForColor() = 0;
    virtual ColorMap queryValueForColor() = 0;
    virtual QueryRows valueForKeyArray() = 0;
};

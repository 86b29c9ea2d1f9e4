#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// Moving averages of the volume over 5, 10, 20 and 40 candles, whatever the settings; the chart's volume layer, under a fixed title.
class MAVOLLayer : public BaseIndexLayer {
public:
    std::string code() const override { return "MAVOL"; }
    std::optional<std::vector<std::string>> titles() const override { return paramTitles_; }
    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;
};

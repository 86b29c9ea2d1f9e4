#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// Exponential moving averages of the close over the candles, one line per period of the "EMA" settings (5, 10, 20 and 40 without them).
class EMALayer : public BaseIndexLayer {
public:
    std::string code() const override { return "EMA"; }
    std::optional<std::vector<std::string>> titles() const override { return paramTitles_; }
    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;
};

#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// Bollinger bands over the candles: the middle line m and the bands t and b, from the "BOLL" settings when they hold exactly the period and the width (12 and 2 otherwise).
class BOLLLayer : public BaseIndexLayer {
public:
    std::string code() const override { return "BOLL"; }

    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;
};

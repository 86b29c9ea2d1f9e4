#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// Relative strength in the lower area, one line per period of the "RSI" settings (6, 12 and 24 without them).
class RSILayer : public BaseIndexLayer {
public:
    std::string code() const override { return "RSI"; }

    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;

protected:
    // Values from 0 to 100, whatever the symbol's price.
    bool valuesArePrices() const override { return false; }
};

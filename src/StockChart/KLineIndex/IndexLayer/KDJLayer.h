#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// The stochastic K, D and J lines in the lower area, from the "KDJ" settings when they hold exactly n, m1 and m2 (9, 3 and 3 otherwise).
class KDJLayer : public BaseIndexLayer {
public:
    std::string code() const override { return "KDJ"; }

    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;

protected:
    // Values from 0 to 100, whatever the symbol's price.
    bool valuesArePrices() const override { return false; }
};

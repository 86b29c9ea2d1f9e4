#pragma once

#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

// MACD in the lower area: the DIFF and DEA lines with the STICK bars around zero above them, from the "MACD" settings when they hold exactly the short, long and signal spans (12, 26 and 9 otherwise).
class MACDLayer : public BaseIndexLayer {
public:
    std::string code() const override { return "MACD"; }
    std::optional<std::vector<std::string>> titles() const override { return paramTitles_; }
    void setKLineArray(const Candles& candles) override;
    void updateLayerWithRange(ChartRange range, double max, double min) override;
    std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const override;
};

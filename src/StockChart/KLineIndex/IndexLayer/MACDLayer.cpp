/*
 * Computes MACD from the closing prices and splits the result between two kinds of drawing, so
 * setKLineArray registers both lines and bars and updateLayerWithRange has to update both.
 */
#include "StockChart/KLineIndex/IndexLayer/MACDLayer.h"

#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

void MACDLayer::setKLineArray(const Candles& candles) {
    chooseNamedValues({"SHORT", "LONG", "M"}, {12, 26, 9});
    const auto& palette = KLineIndicators::palette();
    paramTitles_ = {"DIFF", "DEA", "STICK"};
    colorKeys_ = {{"DIFF", palette[0]}, {"DEA", palette[1]}, {"STICK", kBarUpColor}};
    computeDatas(candles, [&] { return indexManager().getMACDIndexWith(IndexInput::prices(candles), param_, "close"); });
    // STICK is left out here although it is in paramTitles_, because it is drawn as bars, with one
    // colour for up and one for down.
    registerLinesForDictionary({"DIFF", "DEA"}, {{"DIFF", palette[0]}, {"DEA", palette[1]}});
    registerBarsForDictionary("STICK", kBarUpColor, kBarDownColor);
}

void MACDLayer::updateLayerWithRange(ChartRange range, double max, double min) {
    updateLineLayerWithRange(range, max, min);
    updateBarLayerWithRange(range, max, min);
}

std::optional<ui::AttributedString> MACDLayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, false);
}

/*
 * Computes k, d and j from high, low and close prices and draws all three as lines, with the
 * settings chosen before the lambda reads param_.
 */
#include "StockChart/KLineIndex/IndexLayer/KDJLayer.h"

#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

void KDJLayer::setKLineArray(const Candles& candles) {
    chooseNamedValues({"n", "m1", "m2"}, {9, 3, 3});
    const auto& palette = KLineIndicators::palette();
    // Unlike the layers that call choosePeriods, the titles here are fixed names, and each needs
    // its own entry in colorKeys_.
    paramTitles_ = {"k", "d", "j"};
    colorKeys_ = {{"k", palette[0]}, {"d", palette[1]}, {"j", palette[2]}};
    computeDatas(candles, [&] { return indexManager().getKDJIndexWith(IndexInput::prices(candles), param_, "high", "low", "close"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void KDJLayer::updateLayerWithRange(ChartRange range, double max, double min) {
    updateLineLayerWithRange(range, max, min);
}

std::optional<ui::AttributedString> KDJLayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, true);
}

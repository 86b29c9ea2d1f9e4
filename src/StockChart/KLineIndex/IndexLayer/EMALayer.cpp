/*
 * Feeds the closing prices and the chosen periods to the EMA computation and registers the result
 * as lines; choosePeriods must run first, since the lambda reads param_.
 */
#include "StockChart/KLineIndex/IndexLayer/EMALayer.h"

#include "StockChart/KLineIndex/KLineIndexManager.h"

void EMALayer::setKLineArray(const Candles& candles) {
    choosePeriods({5, 10, 20, 40});
    computeDatas(candles, [&] { return indexManager().getEMAIndexWith(IndexInput::prices(candles), param_, "close"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void EMALayer::updateLayerWithRange(ChartRange range, double max, double min) { updateLineLayerWithRange(range, max, min); }

std::optional<ui::AttributedString> EMALayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, false);
}

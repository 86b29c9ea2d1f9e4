/*
 * Computes relative strength from the closing prices, offering 6, 12 and 24 to choosePeriods as
 * periods, and leaves the drawing and the value title to the inherited methods.
 */
#include "StockChart/KLineIndex/IndexLayer/RSILayer.h"

#include "StockChart/KLineIndex/KLineIndexManager.h"

void RSILayer::setKLineArray(const Candles& candles) {
    choosePeriods({6, 12, 24});
    computeDatas(candles, [&] { return indexManager().getRSIIndexWith(IndexInput::prices(candles), param_, "close"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void RSILayer::updateLayerWithRange(ChartRange range, double max, double min) { updateLineLayerWithRange(range, max, min); }

std::optional<ui::AttributedString> RSILayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, false);
}

/*
 * Draws moving averages of the closing price as lines: setKLineArray settles the periods before
 * the lambda reads param_, and registers the lines once the values are computed.
 */
#include "StockChart/KLineIndex/IndexLayer/MALayer.h"

#include "StockChart/KLineIndex/KLineIndexManager.h"

void MALayer::setKLineArray(const Candles& candles) {
    choosePeriods({5, 10, 20, 40});
    computeDatas(candles, [&] { return indexManager().getMAIndexWith(IndexInput::prices(candles), param_, "close"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void MALayer::updateLayerWithRange(ChartRange range, double max, double min) { updateLineLayerWithRange(range, max, min); }

std::optional<ui::AttributedString> MALayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, false);
}

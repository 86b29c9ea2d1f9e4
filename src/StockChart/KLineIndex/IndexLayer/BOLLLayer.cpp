/*
 * Computes the three band series from the candles' closes and leaves drawing and titles to the
 * base class, which reads the rows, titles and colours that setKLineArray stored.
 */
#include "StockChart/KLineIndex/IndexLayer/BOLLLayer.h"

#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

void BOLLLayer::setKLineArray(const Candles& candles) {
    chooseNamedValues({"SD", "WIDTH"}, {12, 2});
    const auto& palette = KLineIndicators::palette();
    paramTitles_ = {"m", "t", "b"};
    colorKeys_ = {{"m", palette[0]}, {"t", palette[1]}, {"b", palette[2]}};
    // The parameters must be chosen by now, as they are compared with the predecessor's; the lines
    // registered below copy their values from the rows computed here.
    computeDatas(candles, [&] { return indexManager().getBOLLIndexWith(IndexInput::prices(candles), param_, "close"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void BOLLLayer::updateLayerWithRange(ChartRange range, double max, double min) {
    updateLineLayerWithRange(range, max, min);
}

std::optional<ui::AttributedString> BOLLLayer::attrStringWithIndex(int64_t index) const {
    return valueTitleWithIndex(index, true);
}

/*
 * Computes moving averages from the candles' volumes instead of their prices and draws them as
 * lines under a constant title.
 */
#include "StockChart/KLineIndex/IndexLayer/MAVOLLayer.h"

#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

void MAVOLLayer::setKLineArray(const Candles& candles) {
    choosePeriods({5, 10, 20, 40}, false);
    std::vector<std::shared_ptr<VolumeAbstract>> volumes;
    volumes.reserve(candles.size());
    for (const auto& candle : candles) {
        // A candle that is no VolumeAbstract is skipped, so the input is shorter than candles
        // whenever a cast fails.
        if (auto volume = std::dynamic_pointer_cast<VolumeAbstract>(candle)) volumes.push_back(std::move(volume));
    }
    computeDatas(candles, [&] { return indexManager().getMAVOLIndexWith(IndexInput::volumes(volumes), param_, "volum"); });
    registerLinesForDictionary(paramTitles_, colorKeys_);
}

void MAVOLLayer::updateLayerWithRange(ChartRange range, double max, double min) {
    updateLineLayerWithRange(range, max, min);
}

std::optional<ui::AttributedString> MAVOLLayer::attrStringWithIndex(int64_t index) const {
    (void)index;
    // The text does not follow the list given to choosePeriods; change both together.
    return ui::AttributedString("MAVOL(5, 10, 20, 40)", indexTitleAttrDic());
}

/*
 * Extends the line scaler: the base class computes the points and this code turns them into
 * rectangles measured from the base line. Setting a list sizes the rectangles, an update fills
 * them, and the split by sign then copies them out, so the calls belong in that order.
 */
#include "StockChart/DataScaler/DBarScaler.h"

#include <cmath>

void DBarScaler::setObjAry(Records records, Getter getter) {
    if (records.empty()) return;
    const std::size_t count = records.size();
    DLineScaler::setObjAry(std::move(records), std::move(getter));
    barRects_.assign(count, ui::Rect{});
}

void DBarScaler::setDataAry(std::vector<double> values) {
    const std::size_t count = values.size();
    DLineScaler::setDataAry(std::move(values));
    barRects_.assign(count, ui::Rect{});
}

void DBarScaler::updateScalerWithRange(ChartRange range) {
    // Has to run first: it makes the mappings behind aroundY and getXPixelWithIndex and fills the
    // points read below.
    DLineScaler::updateScalerWithRange(range);
    const double base = aroundY();
    for (std::size_t i = range.location; i < range.end() && i < barRects_.size(); ++i) {
        const ui::Point p = linePoints()[i];
        if (p == kGapPoint) {
            // No value, no bar: the gap point's coordinates are no place on the chart.
            barRects_[i] = ui::Rect(getXPixelWithIndex(static_cast<double>(i)) - barWidth / 2, base, barWidth, 0);
            continue;
        }
        // With the base at 80, a point at y 50 gives top 50 and height 30; one at y 95 gives top
        // 80 and height 15.
        barRects_[i] = ui::Rect(p.x - barWidth / 2, p.y > base ? base : p.y, barWidth, std::fabs(p.y - base));
    }
}

// Adding half a bar makes an index begin at its bar's left edge: with slots of 10, xRatio 0.5 and
// barWidth 6, x 22 gives (22 - 5 + 3) / 10 = 2.
int64_t DBarScaler::indexOfPoint(ui::Point point) const {
    const double step = rect.size.width / static_cast<double>(xMaxCount);
    return clampedIndex((point.x - rect.origin.x - step * xRatio + barWidth / 2) / step);
}

void DBarScaler::collectBars(const RectsBlock& block, ChartRange range, bool positive) const {
    std::vector<ui::Rect> rects;
    rects.reserve(range.length);
    const double base = aroundY();
    for (std::size_t j = range.location; j < range.end() && j < dataAry().size(); ++j) {
        const bool isPositive = static_cast<float>(dataAry()[j]) >= 0;
        if (isPositive == positive) {
            rects.push_back(barRects_[j]);
        } else {
            rects.emplace_back(barRects_[j].origin.x, base, barWidth, 0);
        }
    }
    block(rects);
}

void DBarScaler::getPositiveData(const RectsBlock& block, ChartRange range) const { collectBars(block, range, true); }

void DBarScaler::getNegativeData(const RectsBlock& block, ChartRange range) const { collectBars(block, range, false); }

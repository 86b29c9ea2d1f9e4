/*
 * Maps one list of values to points through two closures, rebuilt at each update from the current
 * range, area and slot count. The setters only store data and size the point list, so
 * getYPixelWithData and getXPixelWithIndex need an update before them. Points outside an updated
 * range keep their earlier place.
 */
#include "StockChart/DataScaler/DLineScaler.h"

#include <algorithm>
#include <cmath>

void DLineScaler::setMin(double min) {
    min_ = min;
    // The cap overwrites the given value: with aroundNumber 0 a min of 5 becomes 0, and clearing
    // aroundNumber later does not bring the 5 back.
    if (aroundNumber_ && min_ > static_cast<float>(*aroundNumber_)) min_ = static_cast<float>(*aroundNumber_);
}

void DLineScaler::setAroundNumber(std::optional<double> number) {
    aroundNumber_ = number;
    setMin(min_);
}

void DLineScaler::setObjAry(Records records, Getter getter) {
    if (records.empty()) return;
    // A later list of another length keeps this slot count, and with it the slot width, unless
    // xMaxCount is set again.
    if (xMaxCount == 0) xMaxCount = records.size();
    linePoints_.assign(records.size(), ui::Point{});
    records_ = std::move(records);
    getter_ = std::move(getter);
}

void DLineScaler::setDataAry(std::vector<double> values) {
    if (xMaxCount == 0) xMaxCount = values.size();
    linePoints_.assign(values.size(), ui::Point{});
    values_ = std::move(values);
}

double DLineScaler::valueAt(std::size_t index) const {
    if (!records_.empty()) return getter_(*records_[index]);
    return static_cast<float>(values_[index]);
}

void DLineScaler::updateScalerWithRange(ChartRange range) {
    fig_ = y_axiScaler(max, min_, rect);
    axis_ = x_axiScaler(static_cast<int64_t>(xMaxCount), rect, xRatio);
    for (std::size_t i = range.location; i < range.end() && i < linePoints_.size(); ++i) {
        const double value = valueAt(i);
        linePoints_[i] = isChartGap(value) ? kGapPoint : ui::Point{axis_(static_cast<double>(i)), fig_(value)};
    }
}

double DLineScaler::aroundY() const {
    if (!aroundNumber_ || !fig_) return rect.origin.y + rect.size.height;
    return fig_(static_cast<float>(*aroundNumber_));
}

double DLineScaler::getPriceWithYPixel(double y) const {
    const double height = rect.size.height;
    // With the top at 10, height 100 and a range of 0 to 50, y 60 is 50 above the bottom and gives
    // 25.
    return min_ + std::max(0.0, height - (y - rect.origin.y)) * (max - min_) / height;
}

double DLineScaler::getPriceWithYPixel(double y, ui::Point lineStart, ui::Point lineEnd, double max, double min) {
    const float length = std::hypot(static_cast<float>(lineEnd.x - lineStart.x), static_cast<float>(lineEnd.y - lineStart.y));
    return min + std::max(0.0, length - (y - lineStart.y)) * (max - min) / length;
}

int64_t DLineScaler::clampedIndex(double index) const {
    // The number of values counts here, not xMaxCount, so a point over empty slots on the right
    // gives the last value.
    const int64_t count = static_cast<int64_t>(std::max(values_.size(), records_.size()));
    // Nothing to point at, or no width to measure in: the first index.
    if (count == 0 || !std::isfinite(index)) return 0;
    const double last = static_cast<double>(count - 1);
    return static_cast<int64_t>(std::trunc(std::clamp(index, 0.0, last)));
}

// An index holds from its own point up to the next one: with slots of 10 and xRatio 0.5, x 24
// gives 1.9 and so index 1.
int64_t DLineScaler::indexOfPoint(ui::Point point) const {
    const double step = rect.size.width / static_cast<double>(xMaxCount);
    return clampedIndex((point.x - rect.origin.x - step * xRatio) / step);
}

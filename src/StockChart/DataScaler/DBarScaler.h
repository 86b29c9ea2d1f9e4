#pragma once

#include "StockChart/DataScaler/DLineScaler.h"

#include <functional>
#include <span>

// Bars: a line scaler that also gives each element a rectangle between its
// point and the base line (aroundY), upwards above the base and downwards
// below it. An index without a value (a gap) gets a bar of no height on the
// base line. Used for volume bars and for bars around zero.
class DBarScaler : public DLineScaler {
public:
    using RectsBlock = std::function<void(std::span<const ui::Rect>)>;

    double barWidth = 0;

    void setObjAry(Records records, Getter getter) override;
    void setDataAry(std::vector<double> values) override;
    const std::vector<ui::Rect>& barRects() const { return barRects_; }

    void updateScalerWithRange(ChartRange range) override;
    int64_t indexOfPoint(ui::Point point) const override;

    // The bars of the range split by sign (numbers only): every index appears
    // in both lists, as its bar in one and as a zero-height placeholder on the
    // base line in the other. A gap marker counts as positive. The rectangles
    // live only during the call.
    void getPositiveData(const RectsBlock& block, ChartRange range) const;
    void getNegativeData(const RectsBlock& block, ChartRange range) const;
    void getPositiveData(const RectsBlock& block) const { getPositiveData(block, {0, dataAry().size()}); }
    void getNegativeData(const RectsBlock& block) const { getNegativeData(block, {0, dataAry().size()}); }

private:
    void collectBars(const RectsBlock& block, ChartRange range, bool positive) const;

    std::vector<ui::Rect> barRects_;
};

#pragma once

#include "ui/kit/PieChartView.h"

// The portfolio's ring: 77 points outside and 50 inside, a ring 27 points
// wide, whatever the chart's size.
class PXMPieChart : public ui::PieChartView {
public:
    static constexpr double kOuterRadius = 77;
    static constexpr double kInnerRadius = 50;

    using ui::PieChartView::PieChartView;

protected:
    void recompute() override;
};

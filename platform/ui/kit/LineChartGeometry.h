#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/kit/LineChartDataSet.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ui {

// Where a line chart's values land: the plot rectangle and the ranges it
// shows, x growing to the right and y upwards. Pure arithmetic, so that the
// chart's placement is tested without drawing.
class LineChartGeometry {
public:
    LineChartGeometry() = default;
    LineChartGeometry(const Rect& plot, double xMin, double xMax, double yMin, double yMax);

    const Rect& plot() const { return plot_; }
    double xMin() const { return xMin_; }
    double xMax() const { return xMax_; }
    double yMin() const { return yMin_; }
    double yMax() const { return yMax_; }

    Point point(const LineChartEntry& entry) const;
    double xValueAt(double screenX) const;

    // Evenly spaced round values (1, 2 or 5 times a power of ten apart)
    // from at or below min to at or above max, at most count of them (at
    // least two); a range without width is widened around its value.
    static std::vector<double> valueTicks(double min, double max, int count);
    // Whole numbers from min to max, a whole step apart, at most count of them.
    static std::vector<double> indexTicks(double min, double max, int count);
    // The entry whose x lies nearest to x (the first of equally near ones);
    // nothing without entries.
    static std::optional<std::size_t> nearestEntry(const std::vector<LineChartEntry>& entries, double x);

private:
    Rect plot_;
    double xMin_ = 0;
    double xMax_ = 1;
    double yMin_ = 0;
    double yMax_ = 1;
};

}  // namespace ui

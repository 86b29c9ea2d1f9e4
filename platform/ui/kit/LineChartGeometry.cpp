/*
 * Maps chart values to screen positions and back, and picks round tick values for the axes.
 * point() and xValueAt() work from the stored plot and ranges, and along x they undo each other
 * while both the range and the plot have width. The static helpers keep no state, so a caller can
 * choose ticks first and then build a geometry whose range ends on them.
 */
#include "ui/kit/LineChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace ui {

LineChartGeometry::LineChartGeometry(const Rect& plot, double xMin, double xMax, double yMin, double yMax)
    : plot_(plot), xMin_(xMin), xMax_(xMax), yMin_(yMin), yMax_(yMax) {}

Point LineChartGeometry::point(const LineChartEntry& entry) const {
    const double xSpan = xMax_ - xMin_;
    const double ySpan = yMax_ - yMin_;
    const double x = xSpan > 0 ? plot_.minX() + (entry.x - xMin_) / xSpan * plot_.width() : plot_.midX();
    // Screen y grows downwards, so the value is taken off the bottom edge: with maxY 120, height
    // 100 and range 0 to 50, a value of 10 lands at 100. A range without height would divide by
    // zero and uses the middle.
    const double y = ySpan > 0 ? plot_.maxY() - (entry.y - yMin_) / ySpan * plot_.height() : plot_.midY();
    return Point{x, y};
}

double LineChartGeometry::xValueAt(double screenX) const {
    if (plot_.width() <= 0) return xMin_;
    return xMin_ + (screenX - plot_.minX()) / plot_.width() * (xMax_ - xMin_);
}

std::vector<double> LineChartGeometry::valueTicks(double min, double max, int count) {
    if (!std::isfinite(min) || !std::isfinite(max)) return {0, 1};
    if (max < min) std::swap(min, max);
    if (max - min < 1e-12) {
        const double pad = std::fabs(min) > 1e-12 ? std::fabs(min) * 0.1 : 1;
        min -= pad;
        max += pad;
    }
    const int intervals = std::max(1, count - 1);
    const double raw = (max - min) / intervals;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    double step = magnitude * 10;
    // For 0 to 97 and count 6, raw is 19.4 and magnitude 10, so factor 2 gives step 20 and ticks 0
    // to 100.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (magnitude * factor >= raw) {
            step = magnitude * factor;
            break;
        }
    }
    // Rounding can leave one interval too many: widen the step until it fits.
    for (;;) {
        // The small tolerance keeps a bound already on a multiple from gaining a step through
        // rounding, as 0.3 / 0.1 comes out just under 3.
        const double first = std::floor(min / step + 1e-9) * step;
        const double last = std::ceil(max / step - 1e-9) * step;
        const auto steps = static_cast<int>(std::lround((last - first) / step));
        if (steps <= intervals || steps <= 1) {
            std::vector<double> ticks;
            for (int index = 0; index <= std::max(1, steps); ++index) ticks.push_back(first + index * step);
            return ticks;
        }
        step *= 2;
    }
}

std::vector<double> LineChartGeometry::indexTicks(double min, double max, int count) {
    const double first = std::ceil(min);
    const double last = std::floor(max);
    if (!std::isfinite(first) || !std::isfinite(last) || last < first) return {};
    const double span = last - first;
    const int intervals = std::max(1, count - 1);
    // Rounding up keeps to the count: 0 to 9 with count 6 gives step 2 and 0, 2, 4, 6, 8, so the
    // last index may go unlabelled.
    const double step = std::max(1.0, std::ceil(span / intervals));
    std::vector<double> ticks;
    for (double value = first; value <= last + 1e-9; value += step) ticks.push_back(value);
    return ticks;
}

std::optional<std::size_t> LineChartGeometry::nearestEntry(const std::vector<LineChartEntry>& entries, double x) {
    std::optional<std::size_t> nearest;
    double best = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const double distance = std::fabs(entries[index].x - x);
        if (!nearest || distance < best) {
            nearest = index;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace ui

/*
 * Draws a ring of coloured sectors, each sized by its share of the total value. The radii follow
 * from the bounds and are worked out again on layout, on new data and before each drawing. Drawing
 * takes its angles from sectorAngles, whose result runs parallel to the sectors.
 */
#include "ui/kit/PieChartView.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Zero, negative, infinite and NaN values are kept out of both the total and the drawing, so one
// bad value cannot spoil the other angles.
bool pieSectorDraws(const PieChartView::Sector& sector) { return std::isfinite(sector.value) && sector.value > 0; }

}  // namespace

PieChartView::PieChartView(const Rect& frame, std::vector<Sector> sectors) : View(frame), sectors_(std::move(sectors)) {
    setBackgroundColor(Color::clear());
}

void PieChartView::setSectors(std::vector<Sector> sectors) {
    sectors_ = std::move(sectors);
    notifyDataSetChanged();
}

void PieChartView::notifyDataSetChanged() {
    recompute();
    setNeedsDisplay();
}

void PieChartView::recompute() {
    // Bounds of 200 by 120 give an outer radius of 60 and a hole of radius 30.
    const double outer = std::min(bounds().size.width, bounds().size.height) / 2;
    setRadii(outer, outer / 2);
}

void PieChartView::setRadii(double outer, double inner) {
    outerRadius_ = std::max(0.0, outer);
    innerRadius_ = std::clamp(inner, 0.0, outerRadius_);
}

void PieChartView::layoutSubviews() {
    View::layoutSubviews();
    recompute();
}

std::vector<std::optional<std::pair<double, double>>> PieChartView::sectorAngles() const {
    double total = 0;
    for (const Sector& sector : sectors_) total += pieSectorDraws(sector) ? sector.value : 0;
    std::vector<std::optional<std::pair<double, double>>> angles;
    double start = 0;
    for (const Sector& sector : sectors_) {
        if (!pieSectorDraws(sector) || total <= 0) {
            // An empty entry holds the place of a sector that is not drawn, so that draw can use
            // one index for angles and colours.
            angles.emplace_back(std::nullopt);
            continue;
        }
        // Values 1 and 3 total 4: the first sector runs from 0 to π/2, the second from there to
        // 2π.
        const double end = start + 2 * std::numbers::pi * sector.value / total;
        angles.emplace_back(std::make_pair(start, end));
        start = end;
    }
    return angles;
}

void PieChartView::draw(GraphicsContext& context, const Rect& rect) {
    View::draw(context, rect);
    recompute();
    if (outerRadius_ <= 0) return;
    const Point centre = centerPoint();
    // Angles from the top, clockwise; the drawing angles start at three o'clock.
    const double top = -std::numbers::pi / 2;
    const auto angles = sectorAngles();
    context.saveGState();
    for (std::size_t index = 0; index < sectors_.size(); ++index) {
        if (!angles[index]) continue;
        BezierPath path;
        path.addArc(centre, outerRadius_, top + angles[index]->first, top + angles[index]->second, true);
        if (innerRadius_ > 0) {
            // Runs back along the hole in the opposite direction, so the path encloses only the
            // band between the two arcs.
            path.addArc(centre, innerRadius_, top + angles[index]->second, top + angles[index]->first, false);
        } else {
            path.lineTo(centre);
        }
        path.close();
        context.setFillColor(sectors_[index].color);
        context.fill(path);
    }
    context.restoreGState();
}

}  // namespace ui

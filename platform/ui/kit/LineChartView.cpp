/*
 * Draws a line chart of one data set and turns touches into a highlighted entry. No placement is
 * stored: geometry() derives it from bounds, options and data on each call, so drawing, touch
 * handling and the text queries agree. Changing options, data or marker therefore only requests a
 * redraw, and draw() computes one placement and hands it to the parts in turn. Touches run from
 * the recognisers through touchAt() to selectNearestTo() and the delegate. animateX() moves
 * phaseX_ from 0 to 1 with a display link, and draw() clips the data to that share of the width.
 */
#include "ui/kit/LineChartView.h"

#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/animation/DisplayLink.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

constexpr double kLineChartLabelGap = 4;
// Share of the distance between a point's two neighbours by which its curve control points stand
// off from it; 0 would give straight segments.
constexpr double kLineChartCubicIntensity = 0.2;

Size lineChartTextSize(const std::string& text, const Font& font) {
    return TextLayoutCache::shared().layout(AttributedString(text, TextAttributes{.font = font}))->size();
}

// A label at the anchor, kept inside range sideways when one is given.
void lineChartText(GraphicsContext& context, const std::string& text, const Font& font, const Color& color,
                   Point anchor, Point ratio, std::optional<ChartTextRenderer::Range> range = std::nullopt) {
    ChartTextRenderer label;
    label.text = text;
    label.font = font;
    label.textColor = color;
    label.anchor = anchor;
    // The ratio picks the side of the anchor the text lies on: callers pass {-1, 0} for text to
    // its left, {0, 1} for text below it and {0, 0} for text centred on it.
    label.anchorRatio = ratio;
    label.horizontalRange = range;
    label.drawInContext(context);
}

void lineChartStroke(GraphicsContext& context, Point from, Point to, const Color& color, double width,
                     const std::vector<double>& dash) {
    BezierPath path;
    path.moveTo(from);
    path.lineTo(to);
    path.setLineWidth(width);
    // Saving the state keeps this line's dash and colour from carrying over into the next stroke,
    // since a solid line sets no dash of its own.
    context.saveGState();
    if (!dash.empty()) context.setLineDash(0, dash);
    context.setStrokeColor(color);
    context.stroke(path);
    context.restoreGState();
}

}  // namespace

std::shared_ptr<LineChartView> LineChartView::create(const Rect& frame) {
    auto chart = std::make_shared<LineChartView>(frame);
    // Installing the gestures needs shared_from_this(), which works only once a shared_ptr owns
    // the chart, so it can't move into the constructor. A chart constructed directly has no
    // recognisers and doesn't react to touches.
    chart->installGestures();
    return chart;
}

LineChartView::LineChartView(const Rect& frame) : View(frame) {}

LineChartView::~LineChartView() {
    if (revealLink_) revealLink_->invalidate();
}

void LineChartView::installGestures() {
    // The handler is stored in recognisers attached to this chart, so it holds the chart weakly; a
    // strong pointer there could keep the chart alive through its own recognisers.
    const auto weak = core::weakSelf(this);
    const auto select = [weak](GestureRecognizer& recognizer) {
        const auto chart = weak.lock();
        if (!chart) return;
        chart->touchAt(recognizer.locationInView(chart.get()));
    };
    auto tap = std::make_shared<TapGestureRecognizer>(select);
    auto pan = std::make_shared<PanGestureRecognizer>(select);
    auto self = std::static_pointer_cast<LineChartView>(shared_from_this());
    for (const std::shared_ptr<GestureRecognizer>& recognizer :
         {std::shared_ptr<GestureRecognizer>(tap), std::shared_ptr<GestureRecognizer>(pan)}) {
        recognizer->setDelegate(self);
        recognizer->setCancelsTouchesInView(false);
        ViewGestureRecognizers::add(self, recognizer);
    }
}

bool LineChartView::shouldRecognizeSimultaneouslyWith(GestureRecognizer&, GestureRecognizer&) { return true; }

void LineChartView::setOptions(LineChartOptions options) {
    options_ = std::move(options);
    setNeedsDisplay();
}

void LineChartView::setDataSet(std::optional<LineChartDataSet> dataSet) {
    dataSet_ = std::move(dataSet);
    // The index refers to the old entries and could name a different point, or none, in the new
    // ones. A running reveal is left alone and goes on over the new data.
    highlightedIndex_.reset();
    setNeedsDisplay();
}

void LineChartView::setValueFormatter(ValueFormatter formatter) {
    valueFormatter_ = std::move(formatter);
    setNeedsDisplay();
}

void LineChartView::setMarker(std::optional<ChartBalloonMarker> marker) {
    marker_ = std::move(marker);
    setNeedsDisplay();
}

void LineChartView::setMarkerText(std::string text) {
    // Without a marker the text is dropped, not kept for later, so setMarker() has to come first.
    // An empty text hides the balloon while the dashed lines stay.
    if (!marker_) return;
    marker_->text = std::move(text);
    setNeedsDisplay();
}

// Only the point's x counts; its y is ignored. The delegate is told on each successful pick, even
// when the same entry is picked again, as happens repeatedly during a drag.
void LineChartView::selectNearestTo(Point point) {
    if (!dataSet_ || dataSet_->entries.empty()) return;
    const auto nearest = LineChartGeometry::nearestEntry(dataSet_->entries, geometry().xValueAt(point.x));
    if (!nearest) return;
    // The highlight is set before the delegate is called, so the delegate can already read it and
    // set a matching marker text. The entry it receives is a reference into the data set and lasts
    // only until the data is replaced.
    highlightedIndex_ = nearest;
    setNeedsDisplay();
    if (const auto delegate = delegate_.lock())
        delegate->chartValueSelected(*this, dataSet_->entries[*nearest], *nearest);
}

void LineChartView::touchAt(Point point) {
    if (options_.dragEnabled) selectNearestTo(point);
    // Checked after the selection and not before it, because the delegate may have replaced or
    // cleared the data in its callback. The placement below is computed afresh for the same
    // reason.
    if (!dataSet_ || dataSet_->entries.empty()) return;
    const LineChartGeometry placed = geometry();
    const auto nearest = LineChartGeometry::nearestEntry(dataSet_->entries, placed.xValueAt(point.x));
    if (!nearest) return;
    const Point drawn = placed.point(dataSet_->entries[*nearest]);
    // Only the entry nearest along x is measured, here by straight distance. A touch at (106, 58)
    // for a point drawn at (100, 50) is exactly 10 away and still counts.
    if (std::hypot(drawn.x - point.x, drawn.y - point.y) > kPointTouchDistance) return;
    if (const auto delegate = delegate_.lock()) delegate->chartPointTouched(*this, point, *nearest);
}

std::vector<Point> LineChartView::drawnPoints() const { return pointsIn(geometry()); }

std::vector<Point> LineChartView::pointsIn(const LineChartGeometry& placed) const {
    std::vector<Point> points;
    if (!dataSet_) return points;
    for (const auto& entry : dataSet_->entries) points.push_back(placed.point(entry));
    return points;
}

void LineChartView::animateX(double durationMs) {
    // A new call replaces a reveal still in progress, so two links never advance the phase at
    // once.
    if (revealLink_) revealLink_->invalidate();
    revealLink_.reset();
    // Shows the chart whole at once, and keeps a zero duration from reaching the division in
    // stepReveal().
    if (durationMs <= 0) {
        phaseX_ = 1;
        setNeedsDisplay();
        return;
    }
    phaseX_ = 0;
    revealDurationMs_ = durationMs;
    revealStartMs_ = static_cast<double>(core::RunLoop::main().nowMs());
    setNeedsDisplay();
    revealLink_ = DisplayLink::create(core::weakCallback(this, [](LineChartView& chart, DisplayLink&) {
        chart.stepReveal(static_cast<double>(core::RunLoop::main().nowMs()));
    }));
}

void LineChartView::stepReveal(double timestampMs) {
    if (!revealStartMs_) return;
    // Progress follows the clock and not the number of ticks, so skipped frames don't lengthen the
    // reveal: 200 ms into a duration of 800 the phase is 0.25. The clamp holds it at 1 when the
    // last tick comes late.
    phaseX_ = std::clamp((timestampMs - *revealStartMs_) / revealDurationMs_, 0.0, 1.0);
    setNeedsDisplay();
    if (phaseX_ < 1) return;
    // With the start time cleared, any further call returns at the top of this method.
    revealStartMs_.reset();
    if (revealLink_) revealLink_->invalidate();
    revealLink_.reset();
}

// Placement

std::vector<double> LineChartView::valueTicks() const {
    if (!dataSet_ || dataSet_->entries.empty()) return {};
    double low = dataSet_->entries.front().y;
    double high = low;
    for (const auto& entry : dataSet_->entries) {
        low = std::min(low, entry.y);
        high = std::max(high, entry.y);
    }
    // For data that isn't empty this yields at least two ticks, which geometry() and
    // slotGeometry() rely on when they take the first and last as the plot's value range. The
    // lowest and highest points thus lie within the plot.
    return LineChartGeometry::valueTicks(low, high, options_.leftAxis.labelCount);
}

std::vector<double> LineChartView::indexTicks(const LineChartGeometry& placed) const {
    if (!dataSet_ || dataSet_->entries.empty()) return {};
    // In slot mode the ticks are entry indexes, one for each entry, and labelCount has no effect.
    if (options_.xSlotWidth) {
        std::vector<double> every;
        for (std::size_t index = 0; index < dataSet_->entries.size(); ++index) every.push_back(static_cast<double>(index));
        return every;
    }
    return LineChartGeometry::indexTicks(placed.xMin(), placed.xMax(), options_.xAxis.labelCount);
}

std::string LineChartView::axisText(const LineChartAxisOptions& axis, double value) {
    if (axis.formatter) return axis.formatter(value);
    char text[32];
    // snprintf cuts the text to the buffer, so a number of more than 31 characters is shortened
    // and never overruns it.
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

double LineChartView::leftLabelWidth(const std::vector<double>& ticks) const {
    double widest = 0;
    for (const double tick : ticks) {
        widest =
            std::max(widest, lineChartTextSize(axisText(options_.leftAxis, tick), options_.leftAxis.labelFont).width);
    }
    // The gap is added only when some label has width; a result of 0 tells slotGeometry() that
    // there is nothing to make room for.
    return widest > 0 ? widest + kLineChartLabelGap : 0;
}

double LineChartView::legendHeight() const {
    // Zero means that no legend is drawn: the placement then reserves no room, and drawLegend()
    // uses the same result as its test.
    if (!options_.legendEnabled || !dataSet_ || dataSet_->label.empty()) return 0;
    return lineChartTextSize(dataSet_->label, options_.legendFont).height + 2 * kLineChartLabelGap;
}

LineChartGeometry LineChartView::geometry() const {
    if (options_.xSlotWidth) return slotGeometry(*options_.xSlotWidth);
    const EdgeInsets& margins = options_.margins;
    const std::vector<double> ticks = valueTicks();
    // The height of "0" stands for that of any label, so a formatter that returns taller text,
    // such as several lines, gets no extra room.
    const double xLabels = lineChartTextSize("0", options_.xAxis.labelFont).height + kLineChartLabelGap;
    double valueRoom = 0;
    if (dataSet_) {
        // Room above the highest point for its circle and value label, kept even when no value
        // formatter is set.
        valueRoom = lineChartTextSize("0", dataSet_->valueFont).height + dataSet_->circleRadius + kLineChartLabelGap;
    }
    const double left = bounds().minX() + margins.left + leftLabelWidth(ticks);
    const double top = bounds().minY() + margins.top + valueRoom;
    const double bottom = bounds().maxY() - margins.bottom - xLabels - legendHeight();
    // Circles at the ends stay whole inside the plot.
    const double endRoom = dataSet_ ? dataSet_->circleRadius : 0;
    // With bounds from 0 to 300, side margins of 10, 26 for the labels and a radius of 3, left is
    // 36 and the plot runs from 39 to 287, so the last circle ends at 290, on the margin. Bounds
    // too small for all this give a size of zero, not a negative one.
    const Rect plot{left + endRoom, top, std::max(0.0, bounds().maxX() - margins.right - left - 2 * endRoom),
                    std::max(0.0, bottom - top)};
    if (!dataSet_ || dataSet_->entries.empty()) return LineChartGeometry(plot, 0, 1, 0, 1);
    double xLow = dataSet_->entries.front().x;
    double xHigh = xLow;
    for (const auto& entry : dataSet_->entries) {
        xLow = std::min(xLow, entry.x);
        xHigh = std::max(xHigh, entry.x);
    }
    // A single entry, or several at one x, has no range to spread over. Widening puts it in the
    // middle: x 3 gives 2.5 to 3.5, and the only whole-number tick in that is 3.
    if (xHigh - xLow < 1e-12) {
        xLow -= 0.5;
        xHigh += 0.5;
    }
    return LineChartGeometry(plot, xLow, xHigh, ticks.front(), ticks.back());
}

// Together with bottomRoom() this repeats the sums that geometry() makes inline. A change to one
// belongs in the other too, or the plot's height will differ between the two modes.
double LineChartView::topRoom() const {
    if (!dataSet_) return options_.margins.top;
    return options_.margins.top + lineChartTextSize("0", dataSet_->valueFont).height + dataSet_->circleRadius +
           kLineChartLabelGap;
}

double LineChartView::bottomRoom() const {
    const double xLabels = lineChartTextSize("0", options_.xAxis.labelFont).height + kLineChartLabelGap;
    return options_.margins.bottom + xLabels + legendHeight();
}

// Four entries in slots of 50 make a plot 200 wide with the range -0.5 to 3.5, so x 0 lands 25
// from the left edge, in the middle of its slot. This holds for entries whose x is their index,
// because point() maps x and not the position in the list.
LineChartGeometry LineChartView::slotGeometry(double slotWidth) const {
    const std::size_t count = dataSet_ ? dataSet_->entries.size() : 0;
    const double circle = dataSet_ ? dataSet_->circleRadius : 0;
    const double labels = leftLabelWidth(valueTicks());
    // The larger of margin and label room wins, not their sum: with labels of 26 and a radius of
    // 3, a margin of 10 grows to 29 while one of 40 stays.
    const double left = bounds().minX() + std::max(options_.margins.left, labels > 0 ? labels + circle : 0.0);
    const double top = bounds().minY() + topRoom();
    const double bottom = bounds().maxY() - bottomRoom();
    // The width comes from the entries alone and isn't fitted to the bounds, so whoever sizes the
    // view has to allow for it.
    const Rect plot{left, top, static_cast<double>(count) * slotWidth, std::max(0.0, bottom - top)};
    if (count == 0) return LineChartGeometry(plot, 0, 1, 0, 1);
    const std::vector<double> ticks = valueTicks();
    // Index i maps to the middle of slot i.
    return LineChartGeometry(plot, -0.5, static_cast<double>(count) - 0.5, ticks.front(), ticks.back());
}

double LineChartView::leftMargin() const { return geometry().plot().minX() - bounds().minX(); }

double LineChartView::bottomMargin() const { return bounds().maxY() - geometry().plot().maxY(); }

std::vector<std::string> LineChartView::leftAxisTexts() const {
    std::vector<std::string> texts;
    for (const double tick : valueTicks()) texts.push_back(axisText(options_.leftAxis, tick));
    return texts;
}

std::vector<std::string> LineChartView::xAxisTexts() const {
    std::vector<std::string> texts;
    for (const double tick : indexTicks(geometry())) texts.push_back(axisText(options_.xAxis, tick));
    return texts;
}

std::vector<std::string> LineChartView::valueTexts() const {
    std::vector<std::string> texts;
    if (!dataSet_) return texts;
    for (std::size_t index = 0; index < dataSet_->entries.size(); ++index) {
        // Without a formatter each entry still gets an empty text, which keeps texts and entries
        // at the same indexes for drawValues().
        texts.push_back(valueFormatter_ ? valueFormatter_(dataSet_->entries[index], index) : std::string());
    }
    return texts;
}

// Drawing

void LineChartView::draw(GraphicsContext& context, const Rect& rect) {
    View::draw(context, rect);
    // The line, legend and highlight code below reads the data set without checking for it, so
    // this early return must stay ahead of them.
    if (!dataSet_ || dataSet_->entries.empty()) {
        drawNoData(context);
        return;
    }
    const LineChartGeometry placed = geometry();
    drawGrid(context, placed);
    drawAxes(context, placed);
    // The saved state limits the clip to the line and the value labels. Legend and highlight come
    // after the restore and show in full during a reveal. At phase 0.25 a chart 300 wide uncovers
    // its left 75.
    context.saveGState();
    // The reveal uncovers everything of the data from the left.
    const double revealed = bounds().minX() + (bounds().width()) * phaseX_;
    context.clipToRect(
        Rect{bounds().minX(), bounds().minY(), std::max(0.0, revealed - bounds().minX()), bounds().height()});
    drawLine(context, placed);
    drawValues(context, placed);
    context.restoreGState();
    drawLegend(context, placed);
    drawHighlight(context, placed);
}

void LineChartView::drawNoData(GraphicsContext& context) const {
    if (options_.noDataText.empty()) return;
    lineChartText(context, options_.noDataText, options_.legendFont, options_.legendTextColor, bounds().center(),
                  Point{0, 0});
}

void LineChartView::drawGrid(GraphicsContext& context, const LineChartGeometry& placed) const {
    const Rect& plot = placed.plot();
    const LineChartAxisOptions& left = options_.leftAxis;
    if (left.drawsGridLines) {
        for (const double tick : valueTicks()) {
            // The tick goes through point() like an entry would, with xMin only filling the unused
            // x, so grid lines can't drift from the data.
            const double y = placed.point(LineChartEntry{placed.xMin(), tick}).y;
            lineChartStroke(context, Point{plot.minX(), y}, Point{plot.maxX(), y}, left.gridColor, left.gridLineWidth,
                            left.gridDash);
        }
    }
    const LineChartAxisOptions& bottom = options_.xAxis;
    if (bottom.drawsGridLines) {
        for (const double tick : indexTicks(placed)) {
            const double x = placed.point(LineChartEntry{tick, placed.yMin()}).x;
            lineChartStroke(context, Point{x, plot.minY()}, Point{x, plot.maxY()}, bottom.gridColor,
                            bottom.gridLineWidth, bottom.gridDash);
        }
    }
}

void LineChartView::drawAxes(GraphicsContext& context, const LineChartGeometry& placed) const {
    const Rect& plot = placed.plot();
    const LineChartAxisOptions& left = options_.leftAxis;
    const LineChartAxisOptions& bottom = options_.xAxis;
    // Axis lines come after the grid because the lowest value tick lies on the plot's bottom edge,
    // where the x axis line has to cover its grid line.
    if (left.drawsAxisLine) {
        lineChartStroke(context, Point{plot.minX(), plot.minY()}, Point{plot.minX(), plot.maxY()}, left.axisLineColor,
                        left.axisLineWidth, {});
    }
    if (bottom.drawsAxisLine) {
        lineChartStroke(context, Point{plot.minX(), plot.maxY()}, Point{plot.maxX(), plot.maxY()}, bottom.axisLineColor,
                        bottom.axisLineWidth, {});
    }
    for (const double tick : valueTicks()) {
        // Labels end a radius and a gap before the plot, matching the room geometry() sets aside:
        // with the plot at 39, radius 3 and gap 4 they end at 32, and the widest, 22 wide, starts
        // on the margin of 10.
        const double y = placed.point(LineChartEntry{placed.xMin(), tick}).y;
        lineChartText(context, axisText(left, tick), left.labelFont, left.labelColor,
                      Point{plot.minX() - (dataSet_ ? dataSet_->circleRadius : 0) - kLineChartLabelGap, y},
                      Point{-1, 0});
    }
    for (const double tick : indexTicks(placed)) {
        const double x = placed.point(LineChartEntry{tick, placed.yMin()}).x;
        // The first and last dates stay whole inside the chart.
        lineChartText(context, axisText(bottom, tick), bottom.labelFont, bottom.labelColor,
                      Point{x, plot.maxY() + kLineChartLabelGap / 2}, Point{0, 1},
                      ChartTextRenderer::Range{bounds().minX(), bounds().maxX()});
    }
}

void LineChartView::drawLine(GraphicsContext& context, const LineChartGeometry& placed) const {
    const LineChartDataSet& data = *dataSet_;
    const std::vector<Point> points = pointsIn(placed);
    BezierPath line;
    // Needs at least one point. A single entry makes a path without segments and shows only
    // through its circle.
    line.moveTo(points.front());
    for (std::size_t index = 1; index < points.size(); ++index) {
        if (!data.cubic) {
            line.lineTo(points[index]);
            continue;
        }
        // At either end of the line the missing neighbour is replaced by the end point itself. For
        // points at x 0, 10, 20 and 30, the segment from 10 to 20 gets controls at 14 and 16. Both
        // segments meeting at a point use the same neighbours for it, so the curve passes through
        // without a kink.
        const Point before = points[index >= 2 ? index - 2 : 0];
        const Point start = points[index - 1];
        const Point end = points[index];
        const Point after = points[std::min(index + 1, points.size() - 1)];
        const Point control1{start.x + (end.x - before.x) * kLineChartCubicIntensity,
                             start.y + (end.y - before.y) * kLineChartCubicIntensity};
        const Point control2{end.x - (after.x - start.x) * kLineChartCubicIntensity,
                             end.y - (after.y - start.y) * kLineChartCubicIntensity};
        line.curveTo(end, control1, control2);
    }
    line.setLineWidth(data.lineWidth);
    context.saveGState();
    context.setStrokeColor(data.lineColor);
    context.stroke(line);
    // Circles are filled after the line is stroked, so they cover it where they meet.
    if (data.circleRadius > 0) {
        for (const Point& point : points) {
            const double r = data.circleRadius;
            context.setFillColor(data.circleColor);
            context.fill(BezierPath::oval(Rect{point.x - r, point.y - r, 2 * r, 2 * r}));
            // The hole is a second disc painted over the first, not an opening, so the line
            // doesn't show through it. It is capped at the circle's size: radius 4 with hole
            // radius 6 paints a hole of 4.
            const double hole = std::min(data.circleHoleRadius, r);
            if (hole <= 0) continue;
            context.setFillColor(data.circleHoleColor);
            context.fill(BezierPath::oval(Rect{point.x - hole, point.y - hole, 2 * hole, 2 * hole}));
        }
    }
    context.restoreGState();
}

void LineChartView::drawValues(GraphicsContext& context, const LineChartGeometry& placed) const {
    const std::vector<std::string> texts = valueTexts();
    const LineChartDataSet& data = *dataSet_;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (texts[index].empty()) continue;
        // The text stands half a gap above the circle: for a point at y 100 with radius 3 it is
        // anchored at 95.
        const Point point = placed.point(data.entries[index]);
        lineChartText(context, texts[index], data.valueFont, data.valueColor,
                      Point{point.x, point.y - data.circleRadius - kLineChartLabelGap / 2}, Point{0, -1});
    }
}

void LineChartView::drawLegend(GraphicsContext& context, const LineChartGeometry& placed) const {
    if (legendHeight() <= 0) return;
    const LineChartDataSet& data = *dataSet_;
    // The legend is centred in the band that geometry() kept free above the bottom margin: with
    // maxY 200, margin 10 and height 22 the centre is at 179.
    const double centreY = bounds().maxY() - options_.margins.bottom - legendHeight() / 2;
    const double left = placed.plot().minX();
    lineChartStroke(context, Point{left, centreY}, Point{left + data.legendFormSize, centreY}, data.lineColor,
                    data.legendFormLineWidth, {});
    lineChartText(context, data.label, options_.legendFont, options_.legendTextColor,
                  Point{left + data.legendFormSize + kLineChartLabelGap, centreY}, Point{1, 0});
}

void LineChartView::drawHighlight(GraphicsContext& context, const LineChartGeometry& placed) const {
    // The index is checked against the current entries before it is used to read one. The lines
    // span the whole plot and come last, so they lie over the data.
    if (!highlightedIndex_ || *highlightedIndex_ >= dataSet_->entries.size()) return;
    const LineChartDataSet& data = *dataSet_;
    const Point point = placed.point(data.entries[*highlightedIndex_]);
    const Rect& plot = placed.plot();
    lineChartStroke(context, Point{point.x, plot.minY()}, Point{point.x, plot.maxY()}, data.highlightColor, 1,
                    data.highlightDash);
    lineChartStroke(context, Point{plot.minX(), point.y}, Point{plot.maxX(), point.y}, data.highlightColor, 1,
                    data.highlightDash);
    if (marker_ && !marker_->text.empty()) marker_->draw(context, point, bounds());
}

}  // namespace ui

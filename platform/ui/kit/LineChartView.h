#pragma once

#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/kit/ChartBalloonMarker.h"
#include "ui/kit/LineChartDataSet.h"
#include "ui/kit/LineChartGeometry.h"
#include "ui/kit/LineChartOptions.h"
#include "ui/view/View.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class DisplayLink;
class GestureRecognizer;
class LineChartView;

// Told when a finger picks a point of the chart.
class LineChartViewDelegate {
public:
    virtual ~LineChartViewDelegate() = default;
    virtual void chartValueSelected(LineChartView& chart, const LineChartEntry& entry, std::size_t index) = 0;
    // A finger came down or moved within kPointTouchDistance of a drawn
    // point: where, in the chart's own coordinates, and the nearest point.
    // Told whether or not dragging picks points.
    virtual void chartPointTouched(LineChartView& chart, Point location, std::size_t index) {
        (void)chart;
        (void)location;
        (void)index;
    }
};

// A line chart of one data set: left value axis and bottom x axis with
// labels from the options' formatters, grid lines, the line (straight or
// cubic) with its circles and a value label over each point (texts from the
// value formatter, an empty text draws none), a legend of the line under the
// plot, and, once a finger touches or drags along x, the nearest point
// highlighted with dashed lines and the balloon marker. What it draws and
// how is kept apart: options and data set are plain values, the placement is
// LineChartGeometry's, the balloon its own class, so a screen adds settings
// without touching the drawing.
//
// animateX reveals the chart from the left over a duration on the run
// loop's clock. The view is its own gesture recognisers' delegate and lets
// them recognise together with any other, so a page around it still scrolls.
class LineChartView : public View, public GestureRecognizerDelegate {
public:
    using ValueFormatter = std::function<std::string(const LineChartEntry& entry, std::size_t index)>;
    static constexpr double kPointTouchDistance = 10;

    static std::shared_ptr<LineChartView> create(const Rect& frame);
    explicit LineChartView(const Rect& frame);
    ~LineChartView() override;

    const LineChartOptions& options() const { return options_; }
    void setOptions(LineChartOptions options);
    const std::optional<LineChartDataSet>& dataSet() const { return dataSet_; }
    // Replaces the data (nothing clears the chart) and drops the highlight.
    void setDataSet(std::optional<LineChartDataSet> dataSet);
    void setValueFormatter(ValueFormatter formatter);
    void setDelegate(const std::shared_ptr<LineChartViewDelegate>& delegate) { delegate_ = delegate; }
    // The balloon over the highlighted point; without one none is drawn.
    const std::optional<ChartBalloonMarker>& marker() const { return marker_; }
    void setMarker(std::optional<ChartBalloonMarker> marker);
    void setMarkerText(std::string text);

    const std::optional<std::size_t>& highlightedIndex() const { return highlightedIndex_; }
    // Highlights the entry nearest to a point of the view along x and tells the delegate.
    void selectNearestTo(Point point);
    // A touch at a point of the view: picks the nearest entry when dragging
    // is enabled, and tells the delegate when a drawn point lies within
    // kPointTouchDistance of it.
    void touchAt(Point point);

    // Reveals the chart from nothing (phase 0) to whole (phase 1) over durationMs.
    void animateX(double durationMs);
    double phaseX() const { return phaseX_; }

    // The placement for the current bounds, options and data.
    LineChartGeometry geometry() const;
    // Where each entry's point is drawn, in the view's coordinates, in the
    // data set's order; none without data.
    std::vector<Point> drawnPoints() const;
    // The room left of the plot (the value labels' strip) and under it (the x labels and legend).
    double leftMargin() const;
    double bottomMargin() const;
    // The texts as drawn: the left axis's from bottom to top, the x axis's
    // from left to right, and each entry's value label.
    std::vector<std::string> leftAxisTexts() const;
    std::vector<std::string> xAxisTexts() const;
    std::vector<std::string> valueTexts() const;

    void draw(GraphicsContext& context, const Rect& rect) override;

    // GestureRecognizerDelegate overrides:
    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) override;

private:
    void installGestures();
    void stepReveal(double timestampMs);
    std::vector<double> valueTicks() const;
    std::vector<double> indexTicks(const LineChartGeometry& placed) const;
    static std::string axisText(const LineChartAxisOptions& axis, double value);
    double leftLabelWidth(const std::vector<double>& ticks) const;
    double legendHeight() const;
    double topRoom() const;
    double bottomRoom() const;
    LineChartGeometry slotGeometry(double slotWidth) const;
    std::vector<Point> pointsIn(const LineChartGeometry& placed) const;
    void drawGrid(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawAxes(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawLine(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawValues(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawLegend(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawHighlight(GraphicsContext& context, const LineChartGeometry& geometry) const;
    void drawNoData(GraphicsContext& context) const;

    LineChartOptions options_;
    std::optional<LineChartDataSet> dataSet_;
    ValueFormatter valueFormatter_;
    std::weak_ptr<LineChartViewDelegate> delegate_;
    std::optional<ChartBalloonMarker> marker_;
    std::optional<std::size_t> highlightedIndex_;
    double phaseX_ = 1;
    double revealDurationMs_ = 0;
    std::optional<double> revealStartMs_;
    std::shared_ptr<DisplayLink> revealLink_;
};

}  // namespace ui

#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

class QueryView;

namespace ui {
class ChartCanvasLayer;
class ChartLineRenderer;
class ChartTextRenderer;
}  // namespace ui

// The crosshair a chart shows while a finger presses on it: a vertical line
// through the selected bar, a horizontal line at the finger, the bar's time
// in a label on the time axis, the price at the finger in a label at the left
// edge (and, for the minute chart, the change in a label at the right edge),
// plus the query box, kept on the side away from the finger. The chart
// computes texts and the centre; this view only places and draws them. It
// takes no touches. Make one with create().
class CrissCrossQueryView : public ui::View {
public:
    // The push that moves the box to the other side.
    static constexpr double kBoxMoveDuration = 0.35;
    static constexpr const char* kBoxMoveAnimationKey = "frame";

    static std::shared_ptr<CrissCrossQueryView> create(const ui::Rect& frame);

    bool isNeedAnimation = false;
    double xAxisOffsetY = 0;  // where the time label hangs
    double rightKLinePadding = 0;  // the horizontal line stops this far from the right edge
    double lineWidth = 0.5;

    const std::shared_ptr<ui::ChartCanvasLayer>& cirssLayer() const { return cirssLayer_; }
    const std::shared_ptr<QueryView>& queryView() const { return queryView_; }
    const std::shared_ptr<ui::ChartTextRenderer>& xAxisLable() const { return xAxisLable_; }
    const std::shared_ptr<ui::ChartTextRenderer>& yAxisLable() const { return yAxisLable_; }
    const std::shared_ptr<ui::ChartTextRenderer>& yRationLable() const { return yRationLable_; }
    const std::shared_ptr<ui::ChartLineRenderer>& xLine() const { return xLine_; }
    const std::shared_ptr<ui::ChartLineRenderer>& yLine() const { return yLine_; }

    // Hiding clears the canvas and the animation flag; showing puts the two
    // lines and the two axis labels back on it.
    void setHidden(bool hidden);
    void layoutSubviews() override;

    // Each non-empty text replaces its label's text; an empty one keeps it.
    void setYString(const std::string& price, const std::string& time);
    void setYString(const std::string& price, const std::string& time, const std::string& ratio);
    // Places the lines and labels at the point, then the box.
    void setCenterPoint(ui::Point center);
    // Places the box only: at the right edge while the finger is in the left
    // band, at the left edge while it is in the right band, else where it was.
    void updateQueryLayerWithCenter(ui::Point center);

protected:
    explicit CrissCrossQueryView(const ui::Rect& frame);

private:
    void setupViews();
    static std::shared_ptr<ui::ChartTextRenderer> makeLabel(const ui::Color& fill, ui::Point anchorRatio,
                                                            const ui::EdgeInsets& insets);

    std::shared_ptr<ui::ChartCanvasLayer> cirssLayer_;
    std::shared_ptr<QueryView> queryView_;
    std::shared_ptr<ui::ChartTextRenderer> xAxisLable_;
    std::shared_ptr<ui::ChartTextRenderer> yAxisLable_;
    std::shared_ptr<ui::ChartTextRenderer> yRationLable_;
    std::shared_ptr<ui::ChartLineRenderer> xLine_;
    std::shared_ptr<ui::ChartLineRenderer> yLine_;
};

/*
 * Draws a crosshair on a canvas layer and keeps a query box beside it. setupViews() builds the
 * renderers and the box once, setHidden() decides what is on the canvas, and setCenterPoint()
 * moves the lines and labels before passing the point on to place the box. The box takes its size
 * from its last setQueryData(), so the data has to be set before the point for the placement to
 * fit it. isNeedAnimation links hiding and placing: the first placement after hiding jumps, later
 * moves slide.
 */
#include "StockChart/QueryView/CrissCrossQueryView.h"

#include "StockChart/QueryView/QueryView.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"

#include <algorithm>

namespace {

const ui::Color kLineColor = ui::Color::rgb255(125, 125, 125);
const ui::Color kLabelFill = ui::Color::rgb255(68, 68, 68);
const ui::Color kLabelText = ui::Color::white();
const ui::Font kLabelFont = ui::Font::system(8);
// The change label stands this far left of the right edge.
constexpr double kRatioLabelInset = 33;

}  // namespace

// The constructor is protected, so std::make_shared cannot reach it.
std::shared_ptr<CrissCrossQueryView> CrissCrossQueryView::create(const ui::Rect& frame) {
    std::shared_ptr<CrissCrossQueryView> view(new CrissCrossQueryView(frame));
    view->setupViews();
    return view;
}

CrissCrossQueryView::CrissCrossQueryView(const ui::Rect& frame) : ui::View(frame) {}

std::shared_ptr<ui::ChartTextRenderer> CrissCrossQueryView::makeLabel(const ui::Color& fill, ui::Point anchorRatio,
                                                                      const ui::EdgeInsets& insets) {
    auto label = std::make_shared<ui::ChartTextRenderer>();
    label->font = kLabelFont;
    label->textColor = kLabelText;
    label->fillColor = fill;
    label->anchorRatio = anchorRatio;
    label->insets = insets;
    return label;
}

// lineWidth is read here for the strokes and the box's border; changing it later only shifts the
// time label in setCenterPoint(). The labels are made here but not yet put on the canvas.
void CrissCrossQueryView::setupViews() {
    setUserInteractionEnabled(false);
    setClipsToBounds(true);
    cirssLayer_ = std::make_shared<ui::ChartCanvasLayer>();
    cirssLayer_->setFrame(ui::Rect(0, 0, frame().size.width, frame().size.height));
    layer()->addSublayer(cirssLayer_);

    xLine_ = std::make_shared<ui::ChartLineRenderer>();
    yLine_ = std::make_shared<ui::ChartLineRenderer>();
    for (const auto& line : {xLine_, yLine_}) {
        line->width = lineWidth;
        line->color = kLineColor;
        cirssLayer_->addRenderer(line);
    }
    xAxisLable_ = makeLabel(kLabelFill, {0, 1}, {0, 2, 0, 2});
    yAxisLable_ = makeLabel(kLabelFill, {1, 0}, {0, 2, 0, 2});
    yRationLable_ = makeLabel(ui::Color::white(), {1, 0}, {2, 2, 2, 2});

    queryView_ = std::make_shared<QueryView>();
    queryView_->setBackgroundColor(ui::Color::white());
    queryView_->layer()->setBorderWidth(lineWidth / 2);
    queryView_->layer()->setBorderColor(kLineColor);
    addSubview(queryView_);
}

void CrissCrossQueryView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Only the canvas follows the new bounds; the lines keep their old ends until the next
    // setCenterPoint().
    cirssLayer_->setFrame(ui::Rect(0, 0, bounds().size.width, bounds().size.height));
}

void CrissCrossQueryView::setHidden(bool hidden) {
    ui::View::setHidden(hidden);
    // Cleared in both cases, so showing twice in a row does not add a renderer twice. A change
    // label that was added to the canvas goes too and is not put back below.
    cirssLayer_->removeAllRenderers();
    if (hidden) {
        isNeedAnimation = false;
    } else {
        cirssLayer_->addRenderer(xLine_);
        cirssLayer_->addRenderer(yLine_);
        cirssLayer_->addRenderer(xAxisLable_);
        cirssLayer_->addRenderer(yAxisLable_);
    }
    cirssLayer_->setNeedsDisplay();
}

void CrissCrossQueryView::setYString(const std::string& price, const std::string& time) {
    if (!price.empty()) yAxisLable_->text = price;
    if (!time.empty()) xAxisLable_->text = time;
    cirssLayer_->setNeedsDisplay();
}

void CrissCrossQueryView::setYString(const std::string& price, const std::string& time, const std::string& ratio) {
    if (!ratio.empty()) yRationLable_->text = ratio;
    setYString(price, time);
}

void CrissCrossQueryView::setCenterPoint(ui::Point center) {
    const ui::Rect canvas = cirssLayer_->frame();
    // Keeps the vertical line on the canvas: with a canvas 300 wide starting at 0, a centre at 320
    // draws it at 300. The y is used as given.
    const double x = std::clamp(center.x, canvas.origin.x, canvas.origin.x + canvas.size.width);
    xLine_->start = {x, canvas.origin.y};
    xLine_->end = {x, canvas.origin.y + canvas.size.height};
    yLine_->start = {0, center.y};
    yLine_->end = {bounds().size.width - rightKLinePadding, center.y};
    yAxisLable_->anchor = {0, center.y};
    xAxisLable_->anchor = {center.x + lineWidth, xAxisOffsetY};
    // The inset counts from the right: a canvas 375 wide puts the anchor at 342.
    if (!yRationLable_->text.empty()) yRationLable_->anchor = {canvas.size.width - kRatioLabelInset, center.y};
    cirssLayer_->setNeedsDisplay();
    updateQueryLayerWithCenter(center);
}

void CrissCrossQueryView::updateQueryLayerWithCenter(ui::Point center) {
    const double viewWidth = bounds().size.width;
    const double boxWidth = queryView_->width;
    const ui::Size boxSize = queryView_->size();
    xAxisLable_->horizontalRange = ui::ChartTextRenderer::Range{0, viewWidth};

    const ui::Rect current = queryView_->frame();
    ui::Rect target = current;
    bool movesLeft = false;
    // With a view 375 wide and a box of 120, a centre below 120 puts the box at x 255, one from
    // 255 on puts it at 0, and anything between leaves it alone. In a view narrower than two boxes
    // the bands overlap and the first test wins.
    if (center.x < boxWidth) {
        target = ui::Rect(viewWidth - boxWidth, 0, boxSize.width, boxSize.height);
    } else if (center.x >= viewWidth - boxWidth) {
        target = ui::Rect(0, 0, boxSize.width, boxSize.height);
        movesLeft = true;
    } else if (current == ui::Rect()) {
        target = ui::Rect(0, 0, boxSize.width, boxSize.height);
    }
    // Moves within one band end here, without a new frame or animation.
    if (target == current) return;

    queryView_->setFrame(target);
    if (isNeedAnimation) {
        // A push: the box comes in from the side it moves towards.
        ui::BasicAnimation push("position");
        push.duration = kBoxMoveDuration;
        const ui::Point position = queryView_->layer()->position();
        // The position is read after setFrame, so it is the destination. A box 120 wide bound for
        // the left edge starts 120 further left, where clipping hides it, and slides in.
        push.fromValue = ui::Point{position.x + (movesLeft ? -boxSize.width : boxSize.width), position.y};
        queryView_->layer()->addAnimation(push, kBoxMoveAnimationKey);
    }
    // Set after the first placement, so that one appears in place and the next change of side is
    // animated.
    isNeedAnimation = true;
}

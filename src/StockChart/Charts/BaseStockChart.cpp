/*
 * Builds the two scroll views and the fixed text canvas of a sideways-scrolling chart, keeps the
 * back view in step with the front one, and draws volume bars when told to. A scroll event of the
 * front view comes in through scrollViewDidScroll and goes on to the virtual
 * scrollViewContentSizeDidChange, which is where a subclass adds its own redraw. The volume layers
 * and their scaler are made on first use. The other views exist only after setupViews has run, and
 * the remaining methods use them without a null check.
 */
#include "StockChart/Charts/BaseStockChart.h"

#include "StockChart/DataScaler/DBarScaler.h"
#include "core/WeakSelf.h"
#include "ui/graphics/BezierPath.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"

std::shared_ptr<BaseStockChart> BaseStockChart::create(const ui::Rect& frame) {
    std::shared_ptr<BaseStockChart> chart(new BaseStockChart(frame));
    chart->setupViews();
    return chart;
}

BaseStockChart::BaseStockChart(const ui::Rect& frame) : ui::View(frame) {}

// Runs after the constructor rather than inside it: the delegate set below is taken from the
// shared owner, which exists only once create() holds the chart.
void BaseStockChart::setupViews() {
    const ui::Rect whole(0, 0, frame().size.width, frame().size.height);
    stringLayer_ = std::make_shared<ui::ChartCanvasLayer>();
    stringLayer_->setFrame(whole);

    backScrollView_ = std::make_shared<ui::ScrollView>(whole);
    backScrollView_->setShowsHorizontalScrollIndicator(false);
    backScrollView_->setShowsVerticalScrollIndicator(false);
    backScrollView_->setUserInteractionEnabled(false);
    addSubview(backScrollView_);

    scrollView_ = std::make_shared<ui::ScrollView>(whole);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setDelegate(core::weakSelf(this).lock());
    scrollView_->layer()->addSublayer(redVolumLayer());
    scrollView_->layer()->addSublayer(greenVolumLayer());
    addSubview(scrollView_);

    layer()->addSublayer(stringLayer_);
}

const std::shared_ptr<DBarScaler>& BaseStockChart::volumScaler() {
    if (!volumScaler_) volumScaler_ = std::make_shared<DBarScaler>();
    return volumScaler_;
}

const std::shared_ptr<ui::ShapeLayer>& BaseStockChart::redVolumLayer() {
    if (!redVolumLayer_) {
        redVolumLayer_ = std::make_shared<ui::ShapeLayer>();
        // Redrawn on every scroll step: the cheaper edges pay off.
        redVolumLayer_->setFastAntialiasing(true);
    }
    return redVolumLayer_;
}

const std::shared_ptr<ui::ShapeLayer>& BaseStockChart::greenVolumLayer() {
    if (!greenVolumLayer_) {
        greenVolumLayer_ = std::make_shared<ui::ShapeLayer>();
        // Redrawn on every scroll step: the cheaper edges pay off.
        greenVolumLayer_->setFastAntialiasing(true);
    }
    return greenVolumLayer_;
}

void BaseStockChart::setVolumRect(const ui::Rect& rect) {
    redVolumLayer()->setFrame(rect);
    greenVolumLayer()->setFrame(rect);
}

void BaseStockChart::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect whole(0, 0, bounds().size.width, bounds().size.height);
    scrollView_->setFrame(whole);
    backScrollView_->setFrame(whole);
    stringLayer_->setFrame(whole);
}

void BaseStockChart::scrollViewContentSizeDidChange() {
    const ui::Point offset = scrollView_->contentOffset();
    const double width = scrollView_->frame().size.width;
    const double contentWidth = scrollView_->contentSize().width;
    ui::Point target = offset;
    // With a content width of 1000 and a view width of 300, an offset of -20 gives 0 and an offset
    // of 750 gives 700; 400 lies within the content and is taken over as it is.
    if (offset.x < 0) {
        target = {0, 0};
    } else if (offset.x + width > contentWidth) {
        target = {contentWidth - width, 0};
    }
    backScrollView_->setContentOffset(target, false);
}

void BaseStockChart::scrollViewDidScroll(ui::ScrollView& scrollView) {
    (void)scrollView;
    scrollViewContentSizeDidChange();
}

bool BaseStockChart::volumIsRed(const ChartRecord& record) const {
    (void)record;
    return false;
}

void BaseStockChart::updateVolumLayer(ChartRange range) {
    ui::BezierPath rising;
    ui::BezierPath falling;
    const DBarScaler& scaler = *volumScaler();
    const auto& rects = scaler.barRects();
    const auto& records = scaler.lineObjAry();
    // Rectangles and records are matched by index, so the loop stops at the shorter of the two
    // lists as well as at the range's end.
    for (std::size_t i = range.location; i < range.end() && i < rects.size() && i < records.size(); ++i) {
        (volumIsRed(*records[i]) ? rising : falling).append(ui::BezierPath::rect(rects[i]));
    }
    // Both paths are replaced even when empty, which removes the bars of the previous range.
    redVolumLayer()->setPath(std::move(rising));
    greenVolumLayer()->setPath(std::move(falling));
}

/*
 * Lays a view of drawn bars over another view and fades its layer in and out until it is taken
 * away. The placeholder is kept nowhere but in the covered view's subviews, so showing, finding
 * and hiding all start from a search there. Its frame comes from the superview's bounds, both when
 * shown and on each layout pass. The pulse style is one value shared by the whole process, read
 * when a pulse starts.
 */
#include "ui/kit/SkeletonView.h"

#include "ui/animation/BasicAnimation.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kMargin = 16;
constexpr double kBarHeight = 12;
constexpr double kBarSpacing = 10;
constexpr double kBarCornerRadius = 3;
// The second bar of a row is shorter, as a detail line under a title.
constexpr double kDetailBarShare = 0.6;

SkeletonView::Pulse& currentPulse() {
    static SkeletonView::Pulse pulse;
    return pulse;
}

// The part of view the placeholder covers: what shows of it, less a table's
// own header (a page's title, its way back), which is no row that loads.
Rect coveredPartOf(const View& view) {
    // With bounds from y 0 to 600 and a header ending at 80, the result starts at 80 and is 520
    // high. Once the bounds start below the header's end, the whole bounds are covered. The height
    // stops at 0 when the header fills everything shown.
    const Rect shown = view.bounds();
    const auto* table = dynamic_cast<const TableView*>(&view);
    const auto& header = table ? table->tableHeaderView() : nullptr;
    if (!header || header->isHidden()) return shown;
    const double top = std::max(shown.y(), header->frame().maxY());
    return {shown.x(), top, shown.width(), std::max(0.0, shown.maxY() - top)};
}

}  // namespace

const SkeletonView::Pulse& SkeletonView::pulse() { return currentPulse(); }

// A pulse that is already running keeps its old values, since startPulse copies them into the
// animation.
void SkeletonView::setPulse(const Pulse& pulse) { currentPulse() = pulse; }

SkeletonView::SkeletonView() : barColor_(Color::rgb255(230, 232, 236)) {
    setBackgroundColor(Color::white());
    // Touches are not meant for the placeholder, which only draws.
    setUserInteractionEnabled(false);
}

std::shared_ptr<SkeletonView> SkeletonView::skeletonOf(const View& view) {
    // Only direct subviews are searched, so a placeholder deeper in the tree belongs to another
    // view.
    for (const auto& subview : view.subviews()) {
        if (auto skeleton = std::dynamic_pointer_cast<SkeletonView>(subview)) return skeleton;
    }
    return nullptr;
}

std::shared_ptr<SkeletonView> SkeletonView::showAnimatedSkeleton(View& view) {
    std::shared_ptr<SkeletonView> skeleton = skeletonOf(view);
    if (!skeleton) skeleton = std::make_shared<SkeletonView>();
    // Replaces the constructor's white, so the placeholder blends with the view it covers; a view
    // without a background leaves the colour as it was.
    if (const auto background = view.backgroundColor()) skeleton->setBackgroundColor(*background);
    // Adding again brings it in front of the view's other subviews.
    view.addSubview(skeleton);
    skeleton->setFrame(coveredPartOf(view));
    skeleton->setNeedsLayout();
    skeleton->startPulse();
    return skeleton;
}

void SkeletonView::hideSkeleton(View& view) {
    const std::shared_ptr<SkeletonView> skeleton = skeletonOf(view);
    if (!skeleton) return;
    skeleton->layer()->removeAnimation(kPulseAnimationKey);
    skeleton->removeFromSuperview();
}

void SkeletonView::setRowHeight(double height) {
    rowHeight_ = height;
    setNeedsDisplay();
}

void SkeletonView::setBarColor(const Color& color) {
    barColor_ = color;
    setNeedsDisplay();
}

void SkeletonView::startPulse() {
    const Pulse& style = currentPulse();
    BasicAnimation pulse("opacity");
    pulse.fromValue = 1.0;
    pulse.toValue = style.lowOpacity;
    pulse.duration = style.secondsEachWay;
    pulse.timingFunction = style.timing;
    pulse.autoreverses = true;
    pulse.repeatCount = Animation::kInfinity;
    layer()->addAnimation(pulse, kPulseAnimationKey);
}

void SkeletonView::layoutSubviews() {
    View::layoutSubviews();
    if (const auto parent = superview()) setFrame(coveredPartOf(*parent));
}

void SkeletonView::draw(GraphicsContext& context, const Rect& rect) {
    (void)rect;
    const double width = bounds().width() - 2 * kMargin;
    // A row height of 0 or less must stop here, because the loop below advances by it and would
    // never end.
    if (width <= 0 || rowHeight_ <= 0) return;
    for (double top = 0; top < bounds().height(); top += rowHeight_) {
        // Centres the pair of bars in the row. At the default height of 64 the free space is 64 -
        // 24 - 10 = 30, so the first bar starts 15 below the row's top and the second at 37.
        const double firstY = top + (rowHeight_ - 2 * kBarHeight - kBarSpacing) / 2;
        context.setFillColor(barColor_);
        context.fill(BezierPath::roundedRect({kMargin, firstY, width, kBarHeight}, kBarCornerRadius));
        context.fill(BezierPath::roundedRect(
            {kMargin, firstY + kBarHeight + kBarSpacing, width * kDetailBarShare, kBarHeight}, kBarCornerRadius));
    }
}

}  // namespace ui

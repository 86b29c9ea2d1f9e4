/*
 * Draws the selection line as a plain coloured view whose stored size takes effect when placeUnder
 * next runs.
 */
#include "ui/kit/CategoryIndicatorLineView.h"

#include "ui/view/Layer.h"

namespace ui {

CategoryIndicatorLineView::CategoryIndicatorLineView() { setUserInteractionEnabled(false); }

void CategoryIndicatorLineView::setIndicatorColor(const Color& color) {
    indicatorColor_ = color;
    setBackgroundColor(color);
}

void CategoryIndicatorLineView::placeUnder(double centerX, double barHeight) {
    // With the default size, centre 100 and bar height 44 give x 90 and y 41.
    setFrame({{centerX - indicatorWidth_ / 2, barHeight - indicatorHeight_}, {indicatorWidth_, indicatorHeight_}});
    layer()->setCornerRadius(indicatorHeight_ / 2);
}

}  // namespace ui

/*
 * Keeps a page count and a current page held within it, and draws a centred row of indicators from
 * them. Setters that feed the row's measured size invalidate the intrinsic size as well as the
 * display, while those for looks just redraw. sizeForNumberOfPages feeds frameForIndicator, which
 * places what draw paints. A lifted touch goes through endTracking to setCurrentPage and then
 * sends the action; setCurrentPage called from code sends none.
 */
#include "ui/controls/PageControl.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>

namespace ui {

PageControl::PageControl() : PageControl(Rect()) {}

PageControl::PageControl(const Rect& frame) : Control(frame) { setContentMode(ContentMode::redraw); }

void PageControl::setNumberOfPages(int pages) {
    pages = std::max(pages, 0);
    if (pages == numberOfPages_) return;
    numberOfPages_ = pages;
    // Dropping from 5 pages to 3 while on page 4 lands on page 2. The inner max holds the upper
    // bound at 0 when there are no pages, since std::clamp needs a low bound not above the high
    // one.
    currentPage_ = std::clamp(currentPage_, 0, std::max(numberOfPages_ - 1, 0));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void PageControl::setCurrentPage(int page) {
    // With no pages yet any value becomes 0, so the count has to be set before the page.
    const auto value = std::clamp(page, 0, std::max(numberOfPages_ - 1, 0));
    if (value == currentPage_) return;
    currentPage_ = value;
    setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool hides) {
    if (hidesForSinglePage_ == hides) return;
    hidesForSinglePage_ = hides;
    setNeedsDisplay();
}

void PageControl::setPageIndicatorTintColor(const Color& color) {
    if (pageIndicatorTintColor_ == color) return;
    pageIndicatorTintColor_ = color;
    setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorTintColor(const Color& color) {
    if (currentPageIndicatorTintColor_ == color) return;
    currentPageIndicatorTintColor_ = color;
    setNeedsDisplay();
}

void PageControl::setPageIndicatorImage(ImagePtr image) {
    pageIndicatorImage_ = std::move(image);
    setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorImage(ImagePtr image) {
    currentPageIndicatorImage_ = std::move(image);
    setNeedsDisplay();
}

void PageControl::setIndicatorSize(Size size) {
    if (indicatorSize_ == size) return;
    indicatorSize_ = size;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void PageControl::setIndicatorSpacing(double spacing) {
    if (indicatorSpacing_ == spacing) return;
    indicatorSpacing_ = spacing;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

bool PageControl::showsIndicators() const {
    return numberOfPages_ > 1 || (numberOfPages_ == 1 && !hidesForSinglePage_);
}

Size PageControl::sizeForNumberOfPages(int pages) const {
    if (pages <= 0) return {0, kHeight};
    // Three default dots take 3 * 7 + 2 * 9 = 39 across.
    return {pages * indicatorSize_.width + (pages - 1) * indicatorSpacing_, kHeight};
}

Rect PageControl::frameForIndicator(int page) const {
    const Size all = sizeForNumberOfPages(numberOfPages_);
    // In bounds 100 wide, three default dots start 30.5, 46.5 and 62.5 from the left. A row wider
    // than the bounds overhangs both sides equally.
    const double left = bounds().x() + (bounds().width() - all.width) / 2;
    return {left + page * (indicatorSize_.width + indicatorSpacing_),
            bounds().y() + (bounds().height() - indicatorSize_.height) / 2, indicatorSize_.width,
            indicatorSize_.height};
}

std::shared_ptr<View> PageControl::hitTest(Point point) {
    return showsIndicators() ? Control::hitTest(point) : nullptr;
}

void PageControl::draw(GraphicsContext& context, const Rect&) {
    if (!showsIndicators()) return;
    for (int page = 0; page < numberOfPages_; ++page) {
        const ImagePtr& image = page == currentPage_ ? currentPageIndicatorImage_ : pageIndicatorImage_;
        if (image) {
            context.drawImage(*image, frameForIndicator(page));
            continue;
        }
        context.setFillColor(page == currentPage_ ? currentPageIndicatorTintColor_ : pageIndicatorTintColor_);
        context.fill(BezierPath::oval(frameForIndicator(page)));
    }
}

void PageControl::endTracking(Point location) {
    if (!isTouchInside()) return;
    // The half touched decides, not the dot under the finger; the exact middle steps on.
    const int step = location.x < bounds().midX() ? -1 : 1;
    const int page = std::clamp(currentPage_ + step, 0, std::max(numberOfPages_ - 1, 0));
    if (page == currentPage_) return;
    // Stored before the action is sent, so a handler reads the new page.
    setCurrentPage(page);
    sendActionsForControlEvents(ControlEvents::valueChanged);
}

}  // namespace ui

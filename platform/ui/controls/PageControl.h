#pragma once

#include "ui/controls/Control.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

namespace ui {

// A row of dots, one per page, centred in the bounds; the current page's dot
// in currentPageIndicatorTintColor. With indicator images the dots are those
// pictures (the current page's its own), drawn at indicatorSize with
// indicatorSpacing between them. A tap on the left or right half steps
// one page back or on and sends valueChanged. With hidesForSinglePage, a
// single page shows nothing and takes no touches.
class PageControl : public Control {
public:
    static constexpr double kDotSize = 7;
    static constexpr double kDotSpacing = 9;
    static constexpr double kHeight = 26;

    PageControl();
    explicit PageControl(const Rect& frame);

    int numberOfPages() const { return numberOfPages_; }
    // The current page is kept within the pages.
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    const Color& pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    void setPageIndicatorTintColor(const Color& color);
    const Color& currentPageIndicatorTintColor() const { return currentPageIndicatorTintColor_; }
    void setCurrentPageIndicatorTintColor(const Color& color);
    void setPageIndicatorImage(ImagePtr image);
    void setCurrentPageIndicatorImage(ImagePtr image);
    Size indicatorSize() const { return indicatorSize_; }
    void setIndicatorSize(Size size);
    double indicatorSpacing() const { return indicatorSpacing_; }
    void setIndicatorSpacing(double spacing);

    // Whether dots are shown at all.
    bool showsIndicators() const;
    // The size the dots of that many pages take.
    Size sizeForNumberOfPages(int pages) const;
    // Where a page's dot is drawn.
    Rect frameForIndicator(int page) const;

    std::shared_ptr<View> hitTest(Point point) override;
    Size intrinsicContentSize() const override { return sizeForNumberOfPages(numberOfPages_); }
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    void endTracking(Point location) override;

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    Color pageIndicatorTintColor_ = Color::white(0.3);
    Color currentPageIndicatorTintColor_ = Color::white();
    ImagePtr pageIndicatorImage_;
    ImagePtr currentPageIndicatorImage_;
    Size indicatorSize_{kDotSize, kDotSize};
    double indicatorSpacing_ = kDotSpacing;
};

}  // namespace ui

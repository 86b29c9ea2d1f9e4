/*
 * Splits a list of symbols into pages, places them side by side in a paging scroll view and keeps
 * the dots in step with the scroll position. pxm_initUI() creates the views that the other methods
 * use unchecked. setDatas() rebuilds the pages, restores the page on show and asks for a layout,
 * and layoutSubviews() then gives the pages their frames. From then on scrollViewDidScroll() is
 * what moves the dots.
 */
#include "Business/Home/VW/home/PXMMainpageHotTradeCell.h"

#include "Business/Home/VW/home/PXMMainpageHotTradeItemCell.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/view/Layer.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEdge = 15;
constexpr double kHotTradeTitleHeight = 21;
constexpr double kCornerRadius = 5;
constexpr double kDotsHeight = 20;
constexpr const char* kDotColor = "D9DBD5";

}  // namespace

int PXMMainpageHotTradeCell::pageCount(std::size_t count) {
    const std::size_t perPage = PXMMainpageHotTradeItemCell::kSymbolsPerPage;
    // The remainder adds the partial page: 6 symbols give 2 pages, 7 give 3 and an empty list
    // gives 0.
    return static_cast<int>(count / perPage + (count % perPage != 0 ? 1 : 0));
}

void PXMMainpageHotTradeCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Popular_Transactions"));
    titleLabel_->setFont(ui::Font::system(17, ui::FontWeight::bold));
    titleLabel_->setTextColor(theme.titleColor);
    contentView()->addSubview(titleLabel_);
    cycle_ = std::make_shared<ui::ScrollView>();
    cycle_->setPagingEnabled(true);
    cycle_->setShowsHorizontalScrollIndicator(false);
    cycle_->setBackgroundColor(theme.darkBackgroundColor);
    cycle_->layer()->setCornerRadius(kCornerRadius);
    cycle_->setClipsToBounds(true);
    contentView()->addSubview(cycle_);
    pageControl_ = std::make_shared<ui::PageControl>();
    pageControl_->setHidesForSinglePage(true);
    // The result of fromHex() is dereferenced at once, so the constant must stay a colour string
    // it can parse.
    pageControl_->setPageIndicatorTintColor(*ui::Color::fromHex(kDotColor));
    pageControl_->setCurrentPageIndicatorTintColor(theme.mainColor);
    // The dots only report the page; a touch on them must not change it apart from the scroll
    // view.
    pageControl_->setUserInteractionEnabled(false);
    contentView()->addSubview(pageControl_);
}

void PXMMainpageHotTradeCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = zt_shorterSide() - 2 * kEdge;
    titleLabel_->setFrame(ui::Rect{kEdge, kEdge, width, kHotTradeTitleHeight});
    cycle_->setFrame(ui::Rect{kEdge, kCarouselTop, width, kCarouselHeight});
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        pages_[index]->setFrame(ui::Rect{static_cast<double>(index) * width, 0, width, kCarouselHeight});
    }
    cycle_->setContentSize(ui::Size{static_cast<double>(pages_.size()) * width, kCarouselHeight});
    // The dots lie over the bottom 20 points of the carousel, from 243 to 263. Three lines of 64
    // points fill 192 of its 212, so the dots cover none of them.
    pageControl_->setFrame(
        ui::Rect{kEdge, kCarouselTop + kCarouselHeight - kDotsHeight, width, kDotsHeight});
}

void PXMMainpageHotTradeCell::setDatas(std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> datas) {
    datas_ = std::move(datas);
    for (const auto& page : pages_) page->removeFromSuperview();
    pages_.clear();
    const int pages = pageCount(datas_.size());
    const std::size_t perPage = PXMMainpageHotTradeItemCell::kSymbolsPerPage;
    for (int index = 0; index < pages; ++index) {
        const auto first = datas_.begin() + static_cast<std::ptrdiff_t>(index * perPage);
        // The end is capped at the list's size for the last page: 7 symbols are cut into 0 to 3, 3
        // to 6 and 6 to 7.
        const auto last = datas_.begin() + static_cast<std::ptrdiff_t>(std::min(datas_.size(), (index + 1) * perPage));
        auto page = PXMMainpageHotTradeItemCell::create({});
        page->setDatas({first, last});
        cycle_->addSubview(page);
        pages_.push_back(std::move(page));
    }
    // Home fills the row again each time it shows it: the person stays on
    // the page they were on, as far as the new list reaches.
    const int page = std::clamp(pageControl_->currentPage(), 0, std::max(0, pages - 1));
    // The page was read above, before the count changes, so the new count cannot affect it.
    // Someone on page index 2 lands on 1 when the new list has 2 pages, and on 0 when it is empty.
    pageControl_->setNumberOfPages(pages);
    pageControl_->setCurrentPage(page);
    const double width = cycle_->bounds().size.width;
    cycle_->setContentSize(ui::Size{static_cast<double>(pages) * width, kCarouselHeight});
    // The content is sized first so that the restored offset lies inside it. Before the first
    // layout the width is 0, and so are both values.
    cycle_->setContentOffset(ui::Point{static_cast<double>(page) * width, 0});
    cycle_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
    setNeedsLayout();
}

void PXMMainpageHotTradeCell::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().size.width;
    // A view not yet laid out has no width, and dividing by it would give no usable page.
    if (width <= 0) return;
    // Rounding switches the dot halfway through a swipe: at a width of 345, an offset of 170 is
    // still page 0 and 180 is page 1.
    pageControl_->setCurrentPage(static_cast<int>(std::lround(scrollView.contentOffset().x / width)));
}

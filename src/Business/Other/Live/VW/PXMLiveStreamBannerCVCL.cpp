/*
 * Fills a collection cell with a paged carousel and answers its questions about page count, size
 * and content from datasource_. Cards and paging rules come from PXMLiveStreamBannerView, and taps
 * go out through the select block.
 */
#include "Business/Other/Live/VW/PXMLiveStreamBannerCVCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"

ui::Size PXMLiveStreamBannerCVCL::collectionViewCellItemSize() {
    // A shorter side of 375 gives a page of 345 by 172.5.
    const double width = zt_shorterSide() - 30;
    return ui::Size{width, width / 2};
}

void PXMLiveStreamBannerCVCL::pxm_initUI() {
    cycleView_ = ui::PagedFlowView::create(ui::Rect{{0, 0}, collectionViewCellItemSize()});
    cycleView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    setCorner(*cycleView_, kCornerRadius);
    cycleView_->setAutoTimeMs(PXMLiveStreamBannerView::kAutoScrollMs);
    const auto self = core::weakSelf(this).lock();
    cycleView_->setDataSource(self);
    cycleView_->setDelegate(self);
    contentView()->addSubview(cycleView_);
}

void PXMLiveStreamBannerCVCL::setDatasource(const std::optional<std::vector<Item>>& datasource) {
    // Null keeps the present pages, while an empty list replaces them with none.
    if (!datasource) return;
    // Stored before showPages, because the carousel's callbacks read the count and items from
    // here.
    datasource_ = *datasource;
    PXMLiveStreamBannerView::showPages(*cycleView_, datasource_.size());
}

int PXMLiveStreamBannerCVCL::numberOfPagesInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return static_cast<int>(datasource_.size());
}

std::shared_ptr<ui::View> PXMLiveStreamBannerCVCL::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    // The index is used unchecked, so it must lie below the count returned by
    // numberOfPagesInFlowView.
    return PXMLiveStreamBannerView::cardForItem(flowView, datasource_[static_cast<std::size_t>(index)],
                                                collectionViewCellItemSize());
}

ui::Size PXMLiveStreamBannerCVCL::sizeForPageInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return collectionViewCellItemSize();
}

void PXMLiveStreamBannerCVCL::didSelectCell(ui::PagedFlowView& flowView, int index) {
    (void)flowView;
    if (selectBlock_) selectBlock_(index);
}

/*
 * Feeds a paged carousel from a list of records and opens a live page when a card is tapped.
 * setDatasource stores the records and reloads the carousel, which then calls back for the page
 * count, page size and cards, all answered from datasource_. showPages and cardForItem are static
 * and use no banner state, so another carousel can share them.
 */
#include "Business/Other/Live/VW/PXMLiveStreamBannerView.h"

#include "Business/Home/VW/home/PXMHomeLivingCollectionCell.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "ui/scroll/ScrollView.h"

#include <string>

namespace {

ui::Size bannerPageSize() {
    const double width = zt_shorterSide() - 2 * PXMLiveStreamBannerView::kSideInset;
    return ui::Size{width, width / 2};
}

}  // namespace

// The carousel is wired here because the constructor has no shared_ptr to the banner yet. A banner
// made without create() has no data source or delegate set.
std::shared_ptr<PXMLiveStreamBannerView> PXMLiveStreamBannerView::create() {
    auto banner = std::make_shared<PXMLiveStreamBannerView>();
    banner->cycleView_->setDataSource(banner);
    banner->cycleView_->setDelegate(banner);
    return banner;
}

PXMLiveStreamBannerView::PXMLiveStreamBannerView() {
    const ui::Size page = bannerPageSize();
    setFrame(ui::Rect{0, 0, zt_shorterSide(), page.height});
    cycleView_ = ui::PagedFlowView::create(ui::Rect{kSideInset, 0, page.width, page.height});
    cycleView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    setCorner(*cycleView_, 2);
    cycleView_->setAutoTimeMs(kAutoScrollMs);
    addSubview(cycleView_);
}

void PXMLiveStreamBannerView::setDatasource(const std::optional<std::vector<Item>>& datasource) {
    // No value keeps the current pages, while an empty list replaces them with none.
    if (!datasource) return;
    datasource_ = *datasource;
    showPages(*cycleView_, datasource_.size());
}

void PXMLiveStreamBannerView::showPages(ui::PagedFlowView& carousel, std::size_t count) {
    // The timer stops first and restarts only for two or more pages, so a list that shrinks to one
    // page does not go on turning.
    carousel.stopTimer();
    carousel.reloadData();
    // One page stands still.
    carousel.scrollView()->setScrollEnabled(count > 1);
    if (count > 1) carousel.startTimer();
}

std::shared_ptr<ui::View> PXMLiveStreamBannerView::cardForItem(ui::PagedFlowView& carousel, const Item& item,
                                                               ui::Size size) {
    auto card = std::dynamic_pointer_cast<PXMHomeLivingCollectionCell>(carousel.dequeueReusablePage());
    // The size applies only to a new card; a reused one keeps its frame.
    if (!card) card = PXMBaseCVCL::create<PXMHomeLivingCollectionCell>(ui::Rect{{0, 0}, size});
    if (const auto* room = std::get_if<PXMLiveStreamListDTO>(&item)) {
        card->setModel(*room);
    } else {
        card->setBroadcastModel(std::get<PXMLiveStreamBroadcastDTO>(item));
    }
    return card;
}

int PXMLiveStreamBannerView::numberOfPagesInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return static_cast<int>(datasource_.size());
}

// The index is not checked here, so it must lie below the count given by numberOfPagesInFlowView.
std::shared_ptr<ui::View> PXMLiveStreamBannerView::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    return cardForItem(flowView, datasource_[static_cast<std::size_t>(index)], bannerPageSize());
}

ui::Size PXMLiveStreamBannerView::sizeForPageInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return bannerPageSize();
}

void PXMLiveStreamBannerView::didSelectCell(ui::PagedFlowView& flowView, int index) {
    (void)flowView;
    if (index < 0 || index >= static_cast<int>(datasource_.size())) return;
    const Item& item = datasource_[static_cast<std::size_t>(index)];
    // One generic visitor serves both record types, so each needs a status and a numeric id.
    std::visit(
        [](const auto& record) {
            PXMLiveStreamManager::jumpToLivePageWithStatus(record.status, std::to_string(record.id));
        },
        item);
}

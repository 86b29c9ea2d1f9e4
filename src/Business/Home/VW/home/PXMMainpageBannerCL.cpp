/*
 * Shows the banners as a paged carousel with a counter on each page. The cell is both data source
 * and delegate of the flow view: reloadData makes the view ask back for the number, size and
 * content of its pages, which are answered from banners_. During a drag the cell also decides
 * whether the carousel or the home list may scroll: the start freezes one of them and notes it in
 * held_, and the end releases it. pxm_initUI has to run before setBanners, because it creates the
 * flow view.
 */
#include "Business/Home/VW/home/PXMMainpageBannerCL.h"

#include "Business/Home/VC/PXMMainpageVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <cmath>
#include <string>

namespace {

constexpr double kBannerCornerRadius = 8;
constexpr double kBannerCounterInset = 8;
constexpr double kBannerIndexFontSize = 17;
constexpr double kBannerCountFontSize = 13;
constexpr double kBannerCountAlpha = 0.6;
constexpr const char* kBannerNumberFont = "Roboto-Medium";

}  // namespace

ui::Size PXMMainpageBannerCL::pageSize() {
    // Measured on the shorter side of the screen, so the size stays the same when the device is
    // turned.
    const double width = zt_shorterSide() - 2 * kPageMargin;
    return ui::Size{width, width / kAspect};
}

// Matches the frame set in pxm_initUI: the carousel starts at kTop and the row ends at its lower
// edge.
double PXMMainpageBannerCL::tableViewRowHeight() { return kTop + pageSize().height; }

void PXMMainpageBannerCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    const ui::Size page = pageSize();
    bannerView_ = ui::PagedFlowView::create(ui::Rect{0, kTop, zt_shorterSide(), page.height});
    bannerView_->setBackgroundColor(theme.backgroundColor);
    // shared_from_this works only on a cell already held by a shared_ptr, so this method must not
    // be called from a constructor.
    const auto self = std::static_pointer_cast<PXMMainpageBannerCL>(shared_from_this());
    bannerView_->setDataSource(self);
    bannerView_->setDelegate(self);
    bannerView_->setMinimumPageAlpha(0);
    bannerView_->setLeftRightMargin(kPageMargin);
    bannerView_->setTopBottomMargin(0);
    bannerView_->reloadData();
    contentView()->addSubview(bannerView_);
}

void PXMMainpageBannerCL::setBanners(std::vector<PXMBannerDTO> banners) {
    // Stored before the reload, during which the flow view may ask for the new pages.
    banners_ = std::move(banners);
    bannerView_->reloadData();
}

int PXMMainpageBannerCL::numberOfPagesInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return static_cast<int>(banners_.size());
}

std::shared_ptr<ui::View> PXMMainpageBannerCL::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    const auto& theme = PXMThemeManager::sharedManager();
    // A recycled page keeps its styling and counter, so the block below sets only what is the same
    // for all pages. What depends on the index is set after it, for new and recycled pages alike.
    auto page = std::dynamic_pointer_cast<ui::ImageView>(flowView.dequeueReusablePage());
    if (!page) {
        page = std::make_shared<ui::ImageView>();
        page->setBackgroundColor(theme.backgroundColor);
        page->setContentMode(ui::ContentMode::scaleAspectFill);
        page->setClipsToBounds(true);
        page->layer()->setBorderColor(theme.separatorColor);
        page->layer()->setBorderWidth(theme.separatorHeight);
        page->layer()->setCornerRadius(kBannerCornerRadius);
        auto counter = std::make_shared<ui::Label>();
        // The tag is how the counter is found again on a recycled page.
        counter->setTag(kCounterTag);
        counter->setTextAlignment(ui::TextAlignment::right);
        page->addSubview(counter);
        // Only the right and bottom edges are pinned, so the label takes its size from the text
        // and grows to the left.
        ui::ConstraintMaker::makeConstraints(*counter, [&page](ui::ConstraintMaker& make) {
            make.right().equalTo(*page).offset(-kBannerCounterInset);
            make.bottom().equalTo(*page).offset(-kBannerCounterInset);
        });
    }
    const std::size_t at = static_cast<std::size_t>(index);
    // For index 0 of 5 this gives "1/5", with the 1 at 17 points and the "/5" at 13 points and 0.6
    // opacity.
    ui::AttributedString counterText(
        std::to_string(index + 1),
        ui::TextAttributes{.font = CommonKit::numberFontWithFontName(kBannerNumberFont, kBannerIndexFontSize),
                           .foregroundColor = theme.themeTextColor});
    counterText.append(ui::AttributedString(
        "/" + std::to_string(banners_.size()),
        ui::TextAttributes{.font = CommonKit::numberFontWithFontName(kBannerNumberFont, kBannerCountFontSize),
                           .foregroundColor = theme.themeTextColor.withAlpha(kBannerCountAlpha)}));
    if (const auto counter = std::dynamic_pointer_cast<ui::Label>(page->viewWithTag(kCounterTag))) {
        counter->setAttributedText(counterText);
    }
    // An index outside the banners passes no address instead of reading past the end; a negative
    // one becomes a huge number in the cast and fails the same test.
    ui::setRemoteImage(page, at < banners_.size() ? banners_[at].img : std::nullopt);
    return page;
}

ui::Size PXMMainpageBannerCL::sizeForPageInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return pageSize();
}

void PXMMainpageBannerCL::didSelectCell(ui::PagedFlowView& flowView, int index) {
    (void)flowView;
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= banners_.size()) return;
    const auto& link = banners_[at].link;
    if (link) PXMRouter::openURLString(link);
}

std::shared_ptr<ui::ScrollView> PXMMainpageBannerCL::homeMainList() {
    // Looked up through the router at each drag. The result is null when the current screen is not
    // the home page.
    const auto home = std::dynamic_pointer_cast<PXMMainpageVC>(PXMRouter::currentViewController());
    return home ? home->mainTableView() : nullptr;
}

// The drag's end gives back what its start took, whichever way the finger
// went in between, so that neither the page nor the carousel stays frozen.
void PXMMainpageBannerCL::flowViewWillBeginDragging(ui::PagedFlowView& flowView) {
    const auto homeList = homeMainList();
    const auto pan = flowView.scrollView()->panGestureRecognizer();
    const ui::Point velocity = pan ? pan->velocityInView(nullptr) : ui::Point{};
    // A tie counts as vertical. A speed of 100 across and 300 down freezes the carousel so the
    // page can scroll; 300 across and 100 down freezes the page. Without a home list the carousel
    // gets the drag in either case.
    if (homeList && std::abs(velocity.x) <= std::abs(velocity.y)) {
        held_ = HeldScrolling::carousel;
        // The page timer is left running in this branch, which is why the matching branch at the
        // end returns without starting it.
        flowView.scrollView()->setScrollEnabled(false);
        return;
    }
    flowView.stopTimer();
    held_ = homeList ? HeldScrolling::homePage : HeldScrolling::none;
    // Remembers the very list that was frozen, so it is released even if another screen has become
    // current by then.
    heldHomeList_ = homeList;
    if (homeList) homeList->setScrollEnabled(false);
}

void PXMMainpageBannerCL::flowViewDidEndDragging(ui::PagedFlowView& flowView) {
    const HeldScrolling held = held_;
    // Cleared before anything is released, so one start is undone only once.
    held_ = HeldScrolling::none;
    if (held == HeldScrolling::carousel) {
        flowView.scrollView()->setScrollEnabled(true);
        return;
    }
    // The lock fails if the list has been destroyed meanwhile, and then there is nothing to
    // release.
    if (const auto homeList = heldHomeList_.lock(); homeList && held == HeldScrolling::homePage) {
        homeList->setScrollEnabled(true);
    }
    flowView.startTimer();
}

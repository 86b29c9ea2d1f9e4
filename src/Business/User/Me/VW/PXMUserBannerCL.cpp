#include "Business/User/Me/VW/PXMUserBannerCL.h"

#include "Extension/UIImage+TintColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/PageControl.h"
#include "ui/kit/ImageView+RemoteImage.h"

namespace {

constexpr double kMeDotWidth = 8;
constexpr double kMeDotHeight = 3;
constexpr double kMeDotSpacing = 8;
constexpr double kMePagesWidth = 120;
constexpr double kMePagesHeight = 20;

double pictureHeight() { return zt_shorterSide() / PXMUserBannerCL::kAspect; }

}  // namespace

double PXMUserBannerCL::tableViewRowHeight() { return pictureHeight() + 2 * kVerticalInset; }

void PXMUserBannerCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    bannerView_ = ui::PagedFlowView::create(ui::Rect{0, 0, zt_shorterSide(), tableViewRowHeight()});
    bannerView_->setBackgroundColor(theme.backgroundColor);
    const auto self = std::static_pointer_cast<PXMUserBannerCL>(shared_from_this());
    bannerView_->setDataSource(self);
    bannerView_->setDelegate(self);
    bannerView_->setTopBottomMargin(0);
    bannerView_->setMinimumPageAlpha(0);
    bannerView_->setLeftRightMargin(kSideMargin);
    bannerView_->setIdentifier("banner");
    bannerView_->reloadData();
    pxm_addChildView(*contentView(), bannerView_);
    pxm_createMasonries(*bannerView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*contentView());
        make.top().equalTo(*contentView()).offset(kVerticalInset);
        make.bottom().equalTo(*contentView()).offset(-kVerticalInset);
        make.height().equalTo(tableViewRowHeight());
    });

    pageControl_ = std::make_shared<ui::PageControl>();
    pageControl_->setHidesForSinglePage(true);
    pageControl_->setPageIndicatorImage(ui::Image::named("icon_page_dot_gray"));
    pageControl_->setCurrentPageIndicatorImage(
        zt_imageTintedWithColor(ui::Image::named("icon_page_dot_blue"), theme.mainColor));
    pageControl_->setIndicatorSize(ui::Size{kMeDotWidth, kMeDotHeight});
    pageControl_->setIndicatorSpacing(kMeDotSpacing);
    pageControl_->addTarget(core::weakCallback(this, [](PXMUserBannerCL& row, ui::Control&) {
                                row.bannerView_->scrollToPage(row.pageControl_->currentPage(), true);
                            }),
                            ui::ControlEvents::valueChanged);
    pxm_addChildView(*contentView(), pageControl_);
    pxm_createMasonries(*pageControl_, [this](ui::ConstraintMaker& make) {
        make.centerX().bottom().equalTo(*contentView());
        make.width().equalTo(kMePagesWidth);
        make.height().equalTo(kMePagesHeight);
    });

    auto separator = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide(), theme.separatorHeight});
    separator->setBackgroundColor(theme.separatorColor);
    addSubview(separator);
}

void PXMUserBannerCL::setBanners(std::vector<PXMBannerDTO> banners) {
    banners_ = std::move(banners);
    pageControl_->setNumberOfPages(static_cast<int>(banners_.size()));
    pageControl_->setCurrentPage(0);
    bannerView_->reloadData();
}

int PXMUserBannerCL::numberOfPagesInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return static_cast<int>(banners_.size());
}

std::shared_ptr<ui::View> PXMUserBannerCL::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    auto page = std::dynamic_pointer_cast<ui::ImageView>(flowView.dequeueReusablePage());
    if (!page) {
        page = std::make_shared<ui::ImageView>();
        page->setContentMode(ui::ContentMode::scaleToFill);
        page->setClipsToBounds(true);
    }
    const auto at = static_cast<std::size_t>(index);
    ui::setRemoteImage(page, at < banners_.size() ? banners_[at].img : std::nullopt);
    return page;
}

ui::Size PXMUserBannerCL::sizeForPageInFlowView(ui::PagedFlowView& flowView) {
    (void)flowView;
    return ui::Size{zt_shorterSide(), pictureHeight()};
}

void PXMUserBannerCL::didSelectCell(ui::PagedFlowView& flowView, int index) {
    (void)flowView;
    const auto at = static_cast<std::size_t>(index);
    if (at < banners_.size() && banners_[at].link) PXMRouter::openURLString(banners_[at].link);
}

void PXMUserBannerCL::didScrollToPage(ui::PagedFlowView& flowView, int index) {
    (void)flowView;
    pageControl_->setCurrentPage(index);
}

void PXMUserBannerCL::flowViewWillBeginDragging(ui::PagedFlowView& flowView) { flowView.stopTimer(); }

void PXMUserBannerCL::flowViewDidEndDragging(ui::PagedFlowView& flowView) { flowView.startTimer(); }

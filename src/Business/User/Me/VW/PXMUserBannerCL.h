#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "ui/kit/PagedFlowView.h"

#include <memory>
#include <vector>

namespace ui {
class PageControl;
}

// The Me tab's banner carousel: one picture per banner across the screen
// (side / 3.7717392 high, 4 pt inside the carousel's top and bottom), the
// side pages narrowed towards the edges, turning every 5 s while there is
// more than one; image dots under the pictures follow the page, a tap on
// the dots turns to that page, and a tap on a picture opens its banner's
// link through the router (one without a link opens nothing).
class PXMUserBannerCL : public PXMBaseTVCL, public ui::PagedFlowViewDataSource, public ui::PagedFlowViewDelegate {
public:
    // 347/92 in single precision, as the design has it.
    static constexpr double kAspect = static_cast<double>(347.0f / 92.0f);
    static constexpr double kVerticalInset = 4;
    static constexpr double kSideMargin = 20;

    using PXMBaseTVCL::PXMBaseTVCL;

    // The carousel's height: side / kAspect + 8.
    static double tableViewRowHeight();

    void setBanners(std::vector<PXMBannerDTO> banners);
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }
    const std::shared_ptr<ui::PagedFlowView>& bannerView() const { return bannerView_; }
    const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }

    void pxm_initUI() override;

    // PagedFlowViewDataSource overrides:
    int numberOfPagesInFlowView(ui::PagedFlowView& flowView) override;
    std::shared_ptr<ui::View> cellForPageAtIndex(ui::PagedFlowView& flowView, int index) override;
    // PagedFlowViewDelegate overrides:
    ui::Size sizeForPageInFlowView(ui::PagedFlowView& flowView) override;
    void didSelectCell(ui::PagedFlowView& flowView, int index) override;
    void didScrollToPage(ui::PagedFlowView& flowView, int index) override;
    void flowViewWillBeginDragging(ui::PagedFlowView& flowView) override;
    void flowViewDidEndDragging(ui::PagedFlowView& flowView) override;

private:
    std::vector<PXMBannerDTO> banners_;
    std::shared_ptr<ui::PagedFlowView> bannerView_;
    std::shared_ptr<ui::PageControl> pageControl_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "ui/kit/PagedFlowView.h"

#include <memory>
#include <vector>

namespace ui {
class ScrollView;
}

// A home-style banner carousel: one picture page per banner, the current
// one centred with a "3/4" counter in its corner, turning by itself; a tap
// opens the banner's link through the router (a banner without one opens
// nothing). On the home screen a mostly sideways drag holds the page's own
// vertical scrolling until it ends, and a mostly upright one leaves the
// carousel still, so that one drag moves only one of them.
class PXMMainpageBannerCL : public PXMBaseTVCL, public ui::PagedFlowViewDataSource, public ui::PagedFlowViewDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // The tag of the counter label on each page.
    static constexpr int kCounterTag = 10000;
    static constexpr double kTop = 8;
    static constexpr double kPageMargin = 18;
    // The divisor of the page height, taken in single precision as the design has it.
    static constexpr double kAspect = static_cast<double>(3.35f);

    static double tableViewRowHeight();
    // The page size: (side - 36) × ((side - 36) / 3.35).
    static ui::Size pageSize();

    void setBanners(std::vector<PXMBannerDTO> banners);
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }
    const std::shared_ptr<ui::PagedFlowView>& bannerView() const { return bannerView_; }

    void pxm_initUI() override;

    // PagedFlowViewDataSource overrides:
    int numberOfPagesInFlowView(ui::PagedFlowView& flowView) override;
    std::shared_ptr<ui::View> cellForPageAtIndex(ui::PagedFlowView& flowView, int index) override;
    // PagedFlowViewDelegate overrides:
    ui::Size sizeForPageInFlowView(ui::PagedFlowView& flowView) override;
    void didSelectCell(ui::PagedFlowView& flowView, int index) override;
    void flowViewWillBeginDragging(ui::PagedFlowView& flowView) override;
    void flowViewDidEndDragging(ui::PagedFlowView& flowView) override;

private:
    // What the drag under way turned off, to be turned on again when it ends.
    enum class HeldScrolling { none, homePage, carousel };

    static std::shared_ptr<ui::ScrollView> homeMainList();

    std::vector<PXMBannerDTO> banners_;
    std::shared_ptr<ui::PagedFlowView> bannerView_;
    HeldScrolling held_ = HeldScrolling::none;
    std::weak_ptr<ui::ScrollView> heldHomeList_;
};

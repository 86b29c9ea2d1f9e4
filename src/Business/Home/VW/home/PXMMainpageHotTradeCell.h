#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <memory>
#include <vector>

class PXMMainpageHotTradeItemCell;
namespace ui {
class Label;
class PageControl;
class ScrollView;
}  // namespace ui

// The home hot-trade row: under its heading the hot symbols three to a
// page, swiped by hand, with page dots hidden for a single page.
class PXMMainpageHotTradeCell : public PXMBaseTVCL, public ui::ScrollViewDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kCarouselTop = 51;
    static constexpr double kCarouselHeight = 212;
    static double tableViewRowHeight() { return 263; }
    // Pages for count symbols: three to a page, a partial page counting.
    static int pageCount(std::size_t count);

    void setDatas(std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> datas);
    const std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>>& datas() const { return datas_; }
    const std::vector<std::shared_ptr<PXMMainpageHotTradeItemCell>>& pages() const { return pages_; }
    const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }
    const std::shared_ptr<ui::ScrollView>& cycle() const { return cycle_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> datas_;
    std::vector<std::shared_ptr<PXMMainpageHotTradeItemCell>> pages_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ScrollView> cycle_;
    std::shared_ptr<ui::PageControl> pageControl_;
};

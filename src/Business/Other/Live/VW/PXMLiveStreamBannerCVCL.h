#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/VW/PXMLiveStreamBannerView.h"
#include "ui/kit/PagedFlowView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The live carousel as a cell of a collection list: the same cards of rooms
// on air or announced broadcasts, turning every 5 s while there are two or
// more, on a 2:1 page with corners of 6 that fills the cell. Unlike the
// live page's banner it opens nothing itself: a tap on a card tells the
// host which page it was, and the host decides.
class PXMLiveStreamBannerCVCL : public PXMBaseCVCL,
                                public ui::PagedFlowViewDataSource,
                                public ui::PagedFlowViewDelegate {
public:
    using Item = PXMLiveStreamBannerView::Item;
    static constexpr double kCornerRadius = 6;

    using PXMBaseCVCL::PXMBaseCVCL;

    // The shorter screen side less 30, by half of that.
    static ui::Size collectionViewCellItemSize();

    // One page per item; nothing keeps the pages as they are.
    void setDatasource(const std::optional<std::vector<Item>>& datasource);
    const std::vector<Item>& datasource() const { return datasource_; }
    void setSelectBlock(std::function<void(int index)> block) { selectBlock_ = std::move(block); }
    const std::shared_ptr<ui::PagedFlowView>& cycleView() const { return cycleView_; }

    void pxm_initUI() override;

    // PagedFlowViewDataSource overrides:
    int numberOfPagesInFlowView(ui::PagedFlowView& flowView) override;
    std::shared_ptr<ui::View> cellForPageAtIndex(ui::PagedFlowView& flowView, int index) override;
    // PagedFlowViewDelegate overrides:
    ui::Size sizeForPageInFlowView(ui::PagedFlowView& flowView) override;
    void didSelectCell(ui::PagedFlowView& flowView, int index) override;

private:
    std::vector<Item> datasource_;
    std::function<void(int index)> selectBlock_;
    std::shared_ptr<ui::PagedFlowView> cycleView_;
};

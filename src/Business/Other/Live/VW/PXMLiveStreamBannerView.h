#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"
#include "ui/kit/PagedFlowView.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The live page's carousel of large cards: the rooms on air, or the
// announced broadcasts when none is. With two or more pages it turns every
// 5 s, from the last back to the first; one page stands still. A tap opens
// the room of the card's record by its status. The banner is as wide as the
// screen's shorter side w and (w - 30) / 2 high, its pages a 2:1 card 15
// points in from each side. Make it with create().
class PXMLiveStreamBannerView : public ui::View, public ui::PagedFlowViewDataSource, public ui::PagedFlowViewDelegate {
public:
    using Item = std::variant<PXMLiveStreamListDTO, PXMLiveStreamBroadcastDTO>;

    static constexpr int64_t kAutoScrollMs = 5000;
    static constexpr double kSideInset = 15;

    static std::shared_ptr<PXMLiveStreamBannerView> create();
    PXMLiveStreamBannerView();

    // One page per item; nothing keeps the pages as they are.
    void setDatasource(const std::optional<std::vector<Item>>& datasource);
    const std::vector<Item>& datasource() const { return datasource_; }
    const std::shared_ptr<ui::PagedFlowView>& cycleView() const { return cycleView_; }

    // What both live carousels do with their pages: show one per item,
    // turning while there are two or more and standing still otherwise...
    static void showPages(ui::PagedFlowView& carousel, std::size_t count);
    // ...and draw each as a card of its record, a room on air or a broadcast.
    static std::shared_ptr<ui::View> cardForItem(ui::PagedFlowView& carousel, const Item& item, ui::Size size);

    // PagedFlowViewDataSource overrides:
    int numberOfPagesInFlowView(ui::PagedFlowView& flowView) override;
    std::shared_ptr<ui::View> cellForPageAtIndex(ui::PagedFlowView& flowView, int index) override;
    // PagedFlowViewDelegate overrides:
    ui::Size sizeForPageInFlowView(ui::PagedFlowView& flowView) override;
    void didSelectCell(ui::PagedFlowView& flowView, int index) override;

private:
    std::vector<Item> datasource_;
    std::shared_ptr<ui::PagedFlowView> cycleView_;
};

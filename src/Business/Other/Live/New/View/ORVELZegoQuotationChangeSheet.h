#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>

class ORVELZegoQuotationDetailView;
class PXMMarketChangeSearchListView;
struct PXMSymbolDTO;

// The live room's market sheet: the symbol picker (watchlist first, no
// symbol chosen, live prices) in a white bottom sheet of the full portrait
// width and 0.8 of the portrait height, whatever the orientation. A picked
// symbol slides its page in over the picker; the page's back arrow slides
// it out again and leaves the picker as it was. The room keeps one sheet,
// so an open page is still there when the sheet shows again.
class ORVELZegoQuotationChangeSheet : public PXMBaseAlertSTVW {
public:
    static constexpr double kHeightShare = 0.8;
    static constexpr double kTopCornerRadius = 9;
    static constexpr double kSlideSeconds = 0.3;

    ORVELZegoQuotationChangeSheet() = default;
    static std::shared_ptr<ORVELZegoQuotationChangeSheet> sheet();

    // The sheet's size from the screen's shorter and longer side.
    static ui::Size sheetSize();

    // Slides the page of the symbol in.
    void simulatePushToView2(const PXMSymbolDTO& symbol);
    // Slides the open page out and drops it.
    void simulatePop();

    const std::shared_ptr<PXMMarketChangeSearchListView>& searchListView() const { return searchListView_; }
    const std::shared_ptr<ORVELZegoQuotationDetailView>& detailView() const { return detailView_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

private:
    std::shared_ptr<PXMMarketChangeSearchListView> searchListView_;
    std::shared_ptr<ORVELZegoQuotationDetailView> detailView_;
};

/*
 * Builds one overlay on first request, wires its button to the pager's dismissing block and hands
 * it over as the only page.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideVC.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCL.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVWNew.h"

PXMNewbieGuideVC::PXMNewbieGuideVC() : PXMNewbieGuidePagerVC("new-", kPageCount) {}

const std::shared_ptr<PXMNewbieGuideCoverVWNew>& PXMNewbieGuideVC::coverNew() {
    if (!coverNew_) {
        // The overlay takes the same size as the pager's items, so it covers its page exactly.
        const ui::Size size = PXMNewbieGuideCL::collectionViewCellItemSize();
        coverNew_ = PXMNewbieGuideBaseCoverView::create<PXMNewbieGuideCoverVWNew>({0, 0, size.width, size.height});
        coverNew_->setIknowBlock(skipBlock());
    }
    return coverNew_;
}

std::vector<std::shared_ptr<ui::View>> PXMNewbieGuideVC::makeCovers() { return {coverNew()}; }

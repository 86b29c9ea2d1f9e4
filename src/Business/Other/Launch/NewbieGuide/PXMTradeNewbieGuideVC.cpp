/*
 * Creates four page overlays on demand through one template that sizes them and wires the skip
 * block. Each accessor keeps its overlay and returns the same one afterwards, and makeCovers asks
 * for them in page order. The last overlay also gets blocks for closing and for starting again.
 */
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideVC.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCL.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW1.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW2.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW3.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW4.h"
#include "core/WeakSelf.h"

namespace {

// A page's overlay, as large as the guide, closing the guide from its skip button.
template <class Cover>
void makeTradeGuideCover(std::shared_ptr<Cover>& cover, const PXMNewbieGuideBaseCoverView::Block& skipBlock) {
    // An existing overlay is kept, so repeated calls to an accessor neither rebuild the page nor
    // replace its block.
    if (cover) return;
    const ui::Size size = PXMNewbieGuideCL::collectionViewCellItemSize();
    cover = PXMNewbieGuideBaseCoverView::create<Cover>({0, 0, size.width, size.height});
    cover->setSkipBlock(skipBlock);
}

}  // namespace

PXMTradeNewbieGuideVC::PXMTradeNewbieGuideVC() : PXMNewbieGuidePagerVC("trade-", kPageCount) {}

const std::shared_ptr<PXMTradeNewbieGuideCoverVW1>& PXMTradeNewbieGuideVC::cover1() {
    makeTradeGuideCover(cover1_, skipBlock());
    return cover1_;
}

const std::shared_ptr<PXMTradeNewbieGuideCoverVW2>& PXMTradeNewbieGuideVC::cover2() {
    makeTradeGuideCover(cover2_, skipBlock());
    return cover2_;
}

const std::shared_ptr<PXMTradeNewbieGuideCoverVW3>& PXMTradeNewbieGuideVC::cover3() {
    makeTradeGuideCover(cover3_, skipBlock());
    return cover3_;
}

const std::shared_ptr<PXMTradeNewbieGuideCoverVW4>& PXMTradeNewbieGuideVC::cover4() {
    // Checked here as well as in the template, so that the two extra blocks are set only once,
    // when the overlay is made.
    if (!cover4_) {
        makeTradeGuideCover(cover4_, skipBlock());
        cover4_->setIknowBlock(skipBlock());
        // The controller owns this overlay, so the block refers back weakly to avoid a cycle. Page
        // 0 is the first page.
        cover4_->setAgainBlock(core::weakCallback(this, [](PXMTradeNewbieGuideVC& self) { self.scrollToPage(0); }));
    }
    return cover4_;
}

std::vector<std::shared_ptr<ui::View>> PXMTradeNewbieGuideVC::makeCovers() {
    // The order matters: the pager pairs the entry at index 0 with the screenshot numbered 1, and
    // so on.
    return {cover1(), cover2(), cover3(), cover4()};
}

/*
 * Ends a guide with two buttons whose taps reach blocks read at the time of the tap.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideLastCoverView.h"

#include "core/WeakSelf.h"

void PXMNewbieGuideLastCoverView::addLastPageButtons() {
    hideSkipButton();
    // The base's name is spelled out because the overload without parameters hides the one that
    // takes the actions.
    PXMNewbieGuideBaseCoverView::addLastPageButtons(
        core::weakCallback(this, [](PXMNewbieGuideLastCoverView& self) { self.iknowAction(); }),
        core::weakCallback(this, [](PXMNewbieGuideLastCoverView& self) { self.againAction(); }));
}

void PXMNewbieGuideLastCoverView::iknowAction() {
    if (iknowBlock_) iknowBlock_();
}

void PXMNewbieGuideLastCoverView::againAction() {
    if (againBlock_) againBlock_();
}

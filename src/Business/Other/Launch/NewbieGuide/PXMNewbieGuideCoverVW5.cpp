#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW5.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "core/WeakSelf.h"

void PXMNewbieGuideCoverVW5::p_setupViews() {
    hideSkipButton();
    const double s = PXMNewbieGuideTool::scale();

    const auto tip = addBubble("Guide_Pending_Tip_Text");
    addLastPageButtons(core::weakCallback(this, [](PXMNewbieGuideCoverVW5& self) { self.iknowAction(); }),
                       core::weakCallback(this, [](PXMNewbieGuideCoverVW5& self) { self.againAction(); }));
    place(*tip, {200, tip->heightForTextWidth(190)},
          {Horizontal::rightInset, 10 * s, Vertical::bottom, PXMNewbieGuideTool::value2208(500 * s, 600 * s)});
}

void PXMNewbieGuideCoverVW5::iknowAction() {
    if (iknowBlock_) iknowBlock_();
}

void PXMNewbieGuideCoverVW5::againAction() {
    if (againBlock_) againBlock_();
}

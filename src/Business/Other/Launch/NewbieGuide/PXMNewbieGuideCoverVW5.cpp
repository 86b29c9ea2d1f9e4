/*
 * Adds a tip 200 wide, its bottom edge measured up from the page's bottom, and the inherited pair
 * of closing buttons, which also hides the skip button.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW5.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"

void PXMNewbieGuideCoverVW5::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();

    const auto tip = addBubble("Guide_Pending_Tip_Text");
    addLastPageButtons();
    place(*tip, {200, tip->heightForTextWidth(190)},
          {Horizontal::rightInset, 10 * s, Vertical::bottom, PXMNewbieGuideTool::value2208(500 * s, 600 * s)});
}

/*
 * Lays out four bubbles and a hint over the first guide page. Three bubbles are placed from the
 * top independently, while the hint hangs below the fourth, so a taller last bubble pushes it
 * down.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW1.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/UIView+Layout.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

void PXMNewbieGuideCoverVW1::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();
    const double sb = PXMNewbieGuideTool::statusBarHeight();
    // The status bar is added before scaling, so it scales with the page. If value2208 yields 75,
    // a status bar of 20 at scale 1 gives 95.
    const auto top = [s, sb](double a, double b) { return (sb + PXMNewbieGuideTool::value2208(a, b)) * s; };

    const auto watchlist = addBubble("Guide_Add_WatchList_Text");
    const auto detail = addBubble("Guide_See_Detail_Text");
    const auto kind = addBubble("Guide_Choose_Market_Pending_Text");
    const auto side = addBubble("Guide_Choose_Sell_Buy_Text");
    const auto hint = addNextStepHint();
    place(*watchlist, watchlist->fittedSize(), {Horizontal::rightInset, 115 * s, Vertical::top, top(5, 5)});
    place(*detail, detail->fittedSize(), {Horizontal::rightInset, 10 * s, Vertical::top, top(75, 75)});
    place(*kind, kind->fittedSize(), {Horizontal::centreOffset, 0, Vertical::top, top(245, 275)});
    place(*side, side->fittedSize(), {Horizontal::centreOffset, 0, Vertical::top, top(455, 485)});
    // Both figures are scaled before the choice, so the result is used without a further factor,
    // unlike the figures given to top.
    const double gap = PXMNewbieGuideTool::value2208(45 * s, 90 * s);
    pxm_createMasonries(*hint, [&](ui::ConstraintMaker& make) {
        pxm_centerX(make).equalTo(*this);
        pxm_top(make).equalTo(ui::bottomAnchor(*side)).offset(gap);
        make.size().equalTo(hint->frame().size);
    });
}

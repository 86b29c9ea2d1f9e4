/*
 * Lays out three text bubbles: two share a row, one wrapped to a fixed width and one at its
 * natural size, and the third is centred further down.
 */
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW1.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/window/Screen.h"

void PXMTradeNewbieGuideCoverVW1::p_setupViews() {
    anchorSkipButtonRight();
    const double s = PXMNewbieGuideTool::scale();
    const double m = ui::Screen::main().shorterSide();
    const double row = PXMNewbieGuideTool::value2208(230 * s, 260 * s);

    const auto fund = addBubble("Trade_Guide_Fund_Text");
    const auto refresh = addBubble("Trade_Guide_Refresh_Text");
    const auto next = addBubble("Guide_Next_Step_Text");
    // The text wraps at 150 because the 160 wide bubble loses 5 on either side. On a 414 wide
    // screen the centre offset is 20 - 103.5 = -83.5.
    place(*fund, {160, fund->heightForTextWidth(150)}, {Horizontal::centreOffset, 20 - m / 4, Vertical::top, row});
    place(*refresh, refresh->fittedSize(), {Horizontal::rightInset, 6 * s, Vertical::top, row});
    place(*next, next->fittedSize(),
          {Horizontal::centreOffset, 0, Vertical::top, PXMNewbieGuideTool::value2208(500 * s, 600 * s)});
}

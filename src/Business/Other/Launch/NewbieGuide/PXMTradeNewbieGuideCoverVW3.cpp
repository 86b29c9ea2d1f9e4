/*
 * Lays out five text bubbles in the same way as the second trade page, with a fixed-width product
 * bubble and a narrower one beneath it whose width depends on the screen.
 */
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW3.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/window/Screen.h"

void PXMTradeNewbieGuideCoverVW3::p_setupViews() {
    anchorSkipButtonRight();
    const double s = PXMNewbieGuideTool::scale();
    const double m = ui::Screen::main().shorterSide();
    // What remains between 15·s at the left and 235·s at the right. As m is 414·s, this equals
    // 164·s: at a shorter side of 375 it is about 148.6.
    const double w = m - 235 * s - 15 * s;
    const auto top = [s](double a, double b) { return PXMNewbieGuideTool::value2208(a * s, b * s); };

    const auto pending = addBubble("Trade_Guide_Pending_Text");
    const auto product = addBubble("Trade_Guide_Product_Text");
    const auto update = addBubble("Trade_Guide_Update_Text");
    const auto cancel = addBubble("Trade_Guide_Cancel_Text");
    const auto next = addBubble("Guide_Next_Step_Text");
    place(*pending, pending->fittedSize(), {Horizontal::centreOffset, 0, Vertical::top, top(135, 150)});
    place(*product, {210, product->heightForTextWidth(200)}, {Horizontal::leftInset, 15 * s, Vertical::top, top(420, 450)});
    place(*update, {w, update->heightForTextWidth(w - 10)}, {Horizontal::rightInset, 235 * s, Vertical::top, top(495, 520)});
    // From here the 2688 heights are 600 and 720, against 590 and 680 on the second page; the 2208
    // heights are the same on both.
    place(*cancel, cancel->fittedSize(), {Horizontal::rightInset, 6 * s, Vertical::top, top(565, 600)});
    place(*next, next->fittedSize(), {Horizontal::centreOffset, 0, Vertical::top, top(650, 720)});
}
